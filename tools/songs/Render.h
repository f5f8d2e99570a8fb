// Plays a song through FluidSynth with a General MIDI soundfont, offline and faster than real time.
#pragma once

#include <string>
#include <vector>

#include "Score.h"

namespace songs {

constexpr int kSampleRate = 44100;

struct Stereo {
    std::vector<float> left;
    std::vector<float> right;
    std::size_t frames() const { return left.size(); }
};

// The song's notes, then `tailSeconds` for the last notes and the room to die away.
Stereo render(const Song& song, const std::string& soundfont, double tailSeconds = 2.5);

}  // namespace songs
