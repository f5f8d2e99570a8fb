#include "Render.h"

#include <fluidsynth.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>

namespace songs {

namespace {

struct Event {
    long frame;
    bool on;
    int channel;
    int key;
    int velocity;
};

template <auto Free>
struct Deleter {
    template <typename T>
    void operator()(T* p) const {
        Free(p);
    }
};

}  // namespace

Stereo render(const Song& song, const std::string& soundfont, double tailSeconds) {
    // FluidSynth reports missing optional drivers on stderr; only real errors matter here.
    fluid_set_log_function(FLUID_WARN, nullptr, nullptr);
    fluid_set_log_function(FLUID_INFO, nullptr, nullptr);
    fluid_set_log_function(FLUID_DBG, nullptr, nullptr);

    std::unique_ptr<fluid_settings_t, Deleter<delete_fluid_settings>> settings(
        new_fluid_settings());
    fluid_settings_setnum(settings.get(), "synth.sample-rate", kSampleRate);
    fluid_settings_setint(settings.get(), "synth.polyphony", 256);
    fluid_settings_setnum(settings.get(), "synth.gain", 0.4);
    fluid_settings_setint(settings.get(), "synth.chorus.active", 0);
    std::unique_ptr<fluid_synth_t, Deleter<delete_fluid_synth>> synth(
        new_fluid_synth(settings.get()));
    if (!synth || fluid_synth_sfload(synth.get(), soundfont.c_str(), 1) == FLUID_FAILED) {
        throw std::runtime_error("cannot load the soundfont " + soundfont);
    }
    fluid_synth_set_reverb_group_roomsize(synth.get(), -1, 0.5);
    fluid_synth_set_reverb_group_damp(synth.get(), -1, 0.4);
    fluid_synth_set_reverb_group_level(synth.get(), -1, 0.7);

    for (const auto& in : song.instruments) {
        if (in.channel != kDrums) {
            fluid_synth_program_change(synth.get(), in.channel, in.program);
        }
        fluid_synth_cc(synth.get(), in.channel, 7, in.volume);
        fluid_synth_cc(synth.get(), in.channel, 10, in.pan);
        fluid_synth_cc(synth.get(), in.channel, 91, in.reverb);
        fluid_synth_cc(synth.get(), in.channel, 93, 0);
    }

    const double framesPerBeat = kSampleRate * 60.0 / song.bpm;
    std::vector<Event> events;
    long last = 0;
    for (const auto& n : song.notes) {
        long on = std::lround(n.beat * framesPerBeat);
        long off = std::lround((n.beat + n.length) * framesPerBeat);
        events.push_back({on, true, n.channel, n.key, n.velocity});
        events.push_back({std::max(off, on + 1), false, n.channel, n.key, 0});
        last = std::max(last, off);
    }
    // At one instant, notes end before new ones start, so a repeated key sounds again.
    std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
        return a.frame != b.frame ? a.frame < b.frame : (!a.on && b.on);
    });

    Stereo out;
    const auto total = static_cast<std::size_t>(last + std::lround(tailSeconds * kSampleRate));
    out.left.assign(total, 0.f);
    out.right.assign(total, 0.f);
    std::size_t done = 0;
    auto renderTo = [&](std::size_t frame) {
        while (done < frame) {
            int chunk = static_cast<int>(std::min<std::size_t>(frame - done, 4096));
            fluid_synth_write_float(synth.get(), chunk, out.left.data() + done, 0, 1,
                                    out.right.data() + done, 0, 1);
            done += static_cast<std::size_t>(chunk);
        }
    };
    // Overlapping notes of one key: only the end of the last one releases the key.
    int sounding[16][128] = {};
    for (const auto& e : events) {
        renderTo(static_cast<std::size_t>(e.frame));
        int& count = sounding[e.channel][e.key];
        if (e.on) {
            ++count;
            fluid_synth_noteon(synth.get(), e.channel, e.key, e.velocity);
        } else if (--count == 0) {
            fluid_synth_noteoff(synth.get(), e.channel, e.key);
        }
    }
    renderTo(total);
    return out;
}

}  // namespace songs
