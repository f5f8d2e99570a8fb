#include "Harmony.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>
#include <string>

namespace songs {

namespace {

int pitchClassOf(std::string_view name, std::size_t& used) {
    static constexpr int kSteps[] = {9, 11, 0, 2, 4, 5, 7};
    if (name.empty() || name[0] < 'A' || name[0] > 'G') {
        throw std::invalid_argument("bad chord " + std::string(name));
    }
    int pc = kSteps[name[0] - 'A'];
    used = 1;
    if (name.size() > 1 && (name[1] == '#' || name[1] == 'b')) {
        pc += name[1] == '#' ? 1 : -1;
        used = 2;
    }
    return (pc + 12) % 12;
}

std::vector<std::string_view> split(std::string_view text, char sep) {
    std::vector<std::string_view> parts;
    std::size_t pos = 0;
    while (pos <= text.size()) {
        std::size_t end = text.find(sep, pos);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        parts.push_back(text.substr(pos, end - pos));
        pos = end + 1;
    }
    return parts;
}

std::vector<std::string_view> words(std::string_view text) {
    std::vector<std::string_view> out;
    for (auto w : split(text, ' ')) {
        if (!w.empty() && w != "\n") {
            out.push_back(w);
        }
    }
    return out;
}

const ChordSpan& spanAt(const std::vector<ChordSpan>& chords, double beat) {
    for (const auto& span : chords) {
        if (beat < span.beat + span.length - 1e-9) {
            return span;
        }
    }
    return chords.back();
}

int placeAbove(int pitchClass, int low) {
    return low + ((pitchClass - low) % 12 + 12) % 12;
}

}  // namespace

Chord chordOf(std::string_view symbol) {
    static const std::map<std::string_view, std::vector<int>> kQualities = {
        {"", {0, 4, 7}},         {"m", {0, 3, 7}},        {"7", {0, 4, 7, 10}},
        {"maj7", {0, 4, 7, 11}}, {"m7", {0, 3, 7, 10}},   {"dim", {0, 3, 6}},
        {"dim7", {0, 3, 6, 9}},  {"sus4", {0, 5, 7}},     {"sus2", {0, 2, 7}},
        {"6", {0, 4, 7, 9}},     {"aug", {0, 4, 8}},      {"5", {0, 7}},
        {"m6", {0, 3, 7, 9}},    {"add9", {0, 4, 7, 14}},
    };
    std::size_t slash = symbol.find('/');
    std::string_view head = symbol.substr(0, slash);
    std::size_t used = 0;
    Chord chord;
    chord.root = pitchClassOf(head, used);
    auto quality = kQualities.find(head.substr(used));
    if (quality == kQualities.end()) {
        throw std::invalid_argument("unknown chord " + std::string(symbol));
    }
    chord.intervals = quality->second;
    chord.bass = chord.root;
    if (slash != std::string_view::npos) {
        chord.bass = pitchClassOf(symbol.substr(slash + 1), used);
    }
    return chord;
}

std::vector<ChordSpan> progression(std::string_view text, double startBeat, double beatsPerBar) {
    std::vector<ChordSpan> spans;
    double beat = startBeat;
    for (auto bar : split(text, '|')) {
        auto symbols = words(bar);
        if (symbols.empty()) {
            continue;
        }
        double each = beatsPerBar / static_cast<double>(symbols.size());
        for (auto symbol : symbols) {
            // "%" repeats the chord before it, which keeps long holds readable.
            Chord chord = symbol == "%" ? spans.back().chord : chordOf(symbol);
            spans.push_back({beat, each, chord});
            beat += each;
        }
    }
    return spans;
}

std::vector<int> voicing(const Chord& chord, int low) {
    if (chord.intervals == std::vector<int>{0, 7}) {
        // A power chord keeps its root at the bottom and doubles it on top.
        int root = placeAbove(chord.root, low);
        return {root, root + 7, root + 12};
    }
    std::vector<int> keys;
    for (int interval : chord.intervals) {
        keys.push_back(placeAbove((chord.root + interval) % 12, low));
    }
    std::sort(keys.begin(), keys.end());
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    return keys;
}

void comp(Part& part, const std::vector<ChordSpan>& chords, double start, double end, double step,
          std::string_view pattern, int low, double gate) {
    const auto count = static_cast<long>(std::llround((end - start) / step));
    for (long i = 0; i < count; ++i) {
        char c = pattern[static_cast<std::size_t>(i) % pattern.size()];
        if (c == '.' || c == '-') {
            continue;
        }
        double beat = start + static_cast<double>(i) * step;
        int held = 1;
        while (i + held < count &&
               pattern[static_cast<std::size_t>(i + held) % pattern.size()] == '-') {
            ++held;
        }
        double length = step * held * gate;
        const Chord& chord = spanAt(chords, beat).chord;
        int bass = placeAbove(chord.bass, low);
        int fifth = chord.intervals.size() > 2 ? chord.intervals[2] : 7;
        if (chord.intervals.size() == 2) {
            fifth = chord.intervals[1];
        }
        int third = chord.intervals.size() > 1 ? chord.intervals[1] : 4;
        int rootAboveBass = placeAbove(chord.root, bass);
        switch (c) {
            case 'R':
                part.note(beat, length, bass);
                break;
            case 'F':
                part.note(beat, length, rootAboveBass + fifth);
                break;
            case 'O':
                part.note(beat, length, bass + 12);
                break;
            case 'T':
                part.note(beat, length, rootAboveBass + third);
                break;
            case 'L':
                part.note(beat, length, rootAboveBass + fifth - 12);
                break;
            case 'S':
                part.note(beat, length, rootAboveBass + 9);
                break;
            case 'B':
                part.note(beat, length, rootAboveBass + 10);
                break;
            case 'C':
                part.chord(beat, length, voicing(chord, low));
                break;
            default: {
                if (c < '1' || c > '9') {
                    throw std::invalid_argument("bad pattern " + std::string(pattern));
                }
                auto keys = voicing(chord, low);
                auto index = static_cast<std::size_t>(c - '1');
                part.note(beat, length,
                          keys[index % keys.size()] + 12 * static_cast<int>(index / keys.size()));
            }
        }
    }
}

void drums(Part& kit, double start, double end, double step, const std::vector<DrumRow>& rows) {
    const auto count = static_cast<long>(std::llround((end - start) / step));
    for (const auto& [key, pattern] : rows) {
        for (long i = 0; i < count; ++i) {
            char c = pattern[static_cast<std::size_t>(i) % pattern.size()];
            int velocity = c == 'X' ? 118 : c == 'x' ? 96 : c == 'o' ? 64 : 0;
            if (velocity > 0) {
                kit.note(start + static_cast<double>(i) * step, step, key, velocity);
            }
        }
    }
}

}  // namespace songs
