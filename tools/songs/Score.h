// A song as the generator composes it: notes on General MIDI channels, timed in beats.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace songs {

struct Note {
    double beat;    // start, in beats from the song's start
    double length;  // in beats
    int channel;    // 0..15; channel 9 is the drum kit
    int key;        // MIDI key, 60 = middle C
    int velocity;   // 1..127
};

struct Instrument {
    int channel;
    int program;  // General MIDI program, 0-based
    int volume;   // controller 7
    int pan;      // controller 10, 64 = centre
    int reverb;   // controller 91
};

constexpr int kDrums = 9;

struct Song {
    std::string file;
    double bpm = 120;
    std::vector<Instrument> instruments;
    std::vector<Note> notes;
};

// Writes notes of one channel; positions are in beats.
class Part {
  public:
    Part(Song& song, int channel, int velocity = 90)
        : song_(song), channel_(channel), velocity_(velocity) {}

    void note(double beat, double length, int key, int velocity = 0);
    void chord(double beat, double length, const std::vector<int>& keys, int velocity = 0);

    // Plays a line written as tokens "pitch[+pitch...]duration", e.g. "e5q d5e c5e g4+c5h rq".
    // Durations: w h q e s (4, 2, 1, 1/2, 1/4 beats), "." dotted. Bar lines "|" are only for the
    // reader. Returns the beat after the last token.
    double line(double beat, std::string_view text, int transpose = 0, int velocity = 0);

    // Share of its written length that a note of line() sounds: 1 legato, 0.5 staccato.
    void setGate(double gate) { gate_ = gate; }
    // Delays every off-beat eighth by this many beats (1/6 gives a triplet shuffle).
    void setSwing(double swing) { swing_ = swing; }

  private:
    Song& song_;
    int channel_;
    int velocity_;
    double gate_ = 0.92;
    double swing_ = 0;
};

// Sets up `instrument` in `song` and returns the part that writes its notes.
inline Part addPart(Song& song, const Instrument& instrument, int velocity = 90) {
    song.instruments.push_back(instrument);
    return Part(song, instrument.channel, velocity);
}

}  // namespace songs
