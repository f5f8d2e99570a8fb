#pragma once

#include <limits>

namespace vellaro {

class MediaPlayerControl;
class PlayerScreen;
struct PlayerSettings;

// The player's time line for the carer: the playing entry's elapsed and total time, written
// again as each second of it passes, by the loop that plays the entry; nothing wakes for it
// while the setting is off or nothing plays.
class PlayTimeLine {
  public:
    // The line shows on `player` the time of what `media` plays.
    PlayTimeLine(const PlayerSettings& settings, PlayerScreen& player, MediaPlayerControl& media)
        : settings_(settings), player_(player), media_(media) {}

    // An entry has begun to play: the line shows, if the carer wants it.
    void start(double now);
    // Nothing of the playlist plays (the music CD): no line.
    void stop();
    // When the shown time next changes; infinity while there is none.
    double dueAt() const { return dueAt_; }
    // Writes the time once it is due.
    void update(double now);

  private:
    void show(double now);

    const PlayerSettings& settings_;
    PlayerScreen& player_;
    const MediaPlayerControl& media_;
    double dueAt_ = std::numeric_limits<double>::infinity();
};

}  // namespace vellaro
