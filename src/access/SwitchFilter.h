#pragma once

#include <array>
#include <cstddef>
#include <limits>
#include <vector>

namespace vellaro {

// The filters' times in the loops' clock seconds; 0 turns each one off.
struct SwitchTimes {
    double accept = 0;        // a press counts once held this long
    double ignoreRepeat = 0;  // after a counted press is released, presses this soon are dropped
    double holdGrace = 0;     // a release this short does not end a hold
};

// The two switches: 1 steps the scan (Space by default), 2 selects (Enter).
inline constexpr int kSwitchCount = 2;

enum class SwitchEventKind {
    Pressed,      // the switch went down (not yet a press that counts)
    Counted,      // the press counts, at `at`: held past the acceptance time
    HoldStarted,  // the switch is held, for the hold-to-play mode
    HoldEnded,
    Released,  // the press is over: `held` says how long, `verdict` what became of it
};

enum class PressVerdict { Taken, TooShort, Repeat };

struct SwitchEvent {
    SwitchEventKind kind;
    int switchNumber;  // 1 or 2
    double at;         // when it happened on the loops' clock; a count may come due before
                       // the call that reports it
    double held = 0;   // Released: from down to up
    PressVerdict verdict = PressVerdict::Taken;  // Released only

    bool operator==(const SwitchEvent&) const = default;
};

// Turns what the switches do (down, up, with times) into what the program takes from them.
// A press counts once it has been held for the acceptance time, and then only if it did not
// begin within the repeat time of the release of the last press that counted. A hold begins
// when its press counts and outlasts a release shorter than the grace. With every time 0 each
// down counts and holds at once and each up ends the hold: a plain key.
class SwitchFilter {
  public:
    static constexpr double kNever = std::numeric_limits<double>::infinity();

    void setTimes(const SwitchTimes& times) { times_ = times; }
    const SwitchTimes& times() const { return times_; }

    std::vector<SwitchEvent> down(int switchNumber, double now);
    std::vector<SwitchEvent> up(int switchNumber, double now);
    // What has come due by `now`: counts of presses held long enough, holds whose grace ran out.
    std::vector<SwitchEvent> advance(double now);
    // When advance() next has something to report, kNever when nothing waits.
    double nextDue() const;

  private:
    struct Switch {
        bool down = false;
        double downAt = 0;
        bool counted = false;  // this press has counted
        bool repeat = false;   // this press began too soon after the last one that counted
        double repeatUntil = -kNever;
        bool holding = false;
        double holdEndsAt = kNever;  // a release within the grace
    };
    Switch& at(int switchNumber) { return switches_[static_cast<std::size_t>(switchNumber - 1)]; }
    void count(int switchNumber, std::vector<SwitchEvent>& out);
    void settle(int switchNumber, double now, std::vector<SwitchEvent>& out);

    SwitchTimes times_;
    std::array<Switch, kSwitchCount> switches_{};
};

}  // namespace vellaro

namespace vellaro {

// An acceptance time for a hand, from its last presses' hold times in ms: half the middle one,
// so the hand's own presses count and touches much shorter than them do not; in steps of 10 ms,
// at most the longest time allowed. -1 until there are three presses to go by.
int suggestedAcceptMs(std::vector<int> holdsMs);

}  // namespace vellaro
