#pragma once

#include <QString>
#include <functional>
#include <limits>

namespace vellaro {

class PollLoop;
class SpeechControl;
struct RunState;

// The longest that a spoken name holds a loop: a speech engine that never reports the end must
// not hold the player or the picker for good.
inline constexpr double kLongestAnnouncementSeconds = 3;

// Speaks a name and waits while it is spoken, at most kLongestAnnouncementSeconds; a switch
// may cut it short.
class Announcement {
  public:
    Announcement(SpeechControl& speech, PollLoop& loop, RunState& state)
        : speech_(speech), loop_(loop), state_(state) {}

    // Each waiting pass wakes by `wakeBy()` at the latest, then runs `pass`, which returns true
    // when the switches cut the name short. True when it was cut: the name is still sounding,
    // and the caller stops it once it has shown what the switch asked for, as stopping a real
    // engine takes the GUI thread milliseconds.
    bool speak(
        const QString& text, const std::function<bool()>& pass,
        const std::function<double()>& wakeBy = [] {
            return std::numeric_limits<double>::infinity();
        });

  private:
    SpeechControl& speech_;
    PollLoop& loop_;
    RunState& state_;
};

}  // namespace vellaro
