// Chords, progressions and the accompaniment and drum patterns built on them.
#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "Score.h"

namespace songs {

struct Chord {
    int root = 0;                // pitch class, 0 = C
    std::vector<int> intervals;  // above the root, the root (0) first
    int bass = 0;                // pitch class of the lowest note ("C/G" has bass 7)
};

// "C", "Am", "G7", "Fmaj7", "Dm7", "Bdim", "Esus4", "C6", "Caug", "C/G".
Chord chordOf(std::string_view symbol);

struct ChordSpan {
    double beat;
    double length;
    Chord chord;
};

// Bars separated by "|"; the chords of one bar share it equally: "C | F G | Am | G7".
std::vector<ChordSpan> progression(std::string_view text, double startBeat, double beatsPerBar);

// The chord tones in close position from `low` up, within one octave; a power chord ("E5") as
// root, fifth and octave.
std::vector<int> voicing(const Chord& chord, int low);

// Accompaniment from a step pattern, repeated over [start, end) along the chords:
//   R root, F fifth, O octave, T third, L fifth below the root, S sixth, B flat seventh (all from
//   the bass at or above `low`),
//   C the whole chord, 1..4 the chord tones from the lowest, "." silence, "-" holds the last step
//   on.
void comp(Part& part, const std::vector<ChordSpan>& chords, double start, double end, double step,
          std::string_view pattern, int low, double gate = 0.9);

// Drum rows on one step grid: 'X' accent, 'x' normal, 'o' soft, '.' silence.
using DrumRow = std::pair<int, std::string_view>;
void drums(Part& kit, double start, double end, double step, const std::vector<DrumRow>& rows);

// General MIDI drum keys used by the songs.
namespace kit {
constexpr int kKick = 36, kSideStick = 37, kSnare = 38, kClap = 39, kFloorTom = 41, kHat = 42,
              kLowTom = 45, kOpenHat = 46, kCrash = 49, kRide = 51, kTambourine = 54, kSplash = 55,
              kShaker = 70, kWoodHigh = 76, kTriangle = 81;
}

}  // namespace songs
