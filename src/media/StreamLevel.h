#pragma once

namespace vellaro {

// How loud the program's own stream plays. Percent is the sound server's scale for a stream
// (cubic: 50 % is an eighth of the amplitude), so it reads the same as the desktop's mixer
// shows it.
struct StreamLevel {
    int volume = 100;
    // Nothing passes it: not the volume, not a quiet song's levelling gain.
    int ceiling = 100;
    // Each entry's loudness is evened out: its ReplayGain, or its measured level.
    bool levelSongs = false;

    bool operator==(const StreamLevel&) const = default;
};

// The factor on the samples' amplitude for the level and an entry's own gain in decibels: the
// volume's, raised or lowered by the gain, at most the ceiling's.
double streamFactor(const StreamLevel& level, double entryGainDb);

// The amplitude factor of a percent on the stream scale.
double percentFactor(double percent);

}  // namespace vellaro
