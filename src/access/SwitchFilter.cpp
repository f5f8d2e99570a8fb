#include "access/SwitchFilter.h"

#include <algorithm>

namespace vellaro {

namespace {
// Times are sums of clock readings: a press released exactly at its acceptance time counts.
constexpr double kSlack = 1e-9;
}  // namespace

void SwitchFilter::count(int switchNumber, std::vector<SwitchEvent>& out) {
    Switch& s = at(switchNumber);
    const double when = s.downAt + times_.accept;
    s.counted = true;
    out.push_back({SwitchEventKind::Counted, switchNumber, when});
    if (!s.holding) {
        s.holding = true;
        out.push_back({SwitchEventKind::HoldStarted, switchNumber, when});
    }
}

void SwitchFilter::settle(int switchNumber, double now, std::vector<SwitchEvent>& out) {
    Switch& s = at(switchNumber);
    if (s.down && !s.counted && !s.repeat && s.downAt + times_.accept <= now + kSlack)
        count(switchNumber, out);
    if (s.holding && !s.down && s.holdEndsAt <= now + kSlack) {
        s.holding = false;
        out.push_back({SwitchEventKind::HoldEnded, switchNumber, s.holdEndsAt});
        s.holdEndsAt = kNever;
    }
}

std::vector<SwitchEvent> SwitchFilter::down(int switchNumber, double now) {
    std::vector<SwitchEvent> out;
    settle(switchNumber, now, out);
    Switch& s = at(switchNumber);
    if (s.down)
        return out;
    s.down = true;
    s.downAt = now;
    s.counted = false;
    s.repeat = now < s.repeatUntil;
    // Back down within the grace: the hold goes on as if the switch had never come up.
    s.holdEndsAt = kNever;
    out.push_back({SwitchEventKind::Pressed, switchNumber, now});
    settle(switchNumber, now, out);
    return out;
}

std::vector<SwitchEvent> SwitchFilter::up(int switchNumber, double now) {
    std::vector<SwitchEvent> out;
    settle(switchNumber, now, out);
    Switch& s = at(switchNumber);
    if (!s.down)
        return out;
    s.down = false;
    const PressVerdict verdict = s.repeat    ? PressVerdict::Repeat
                                 : s.counted ? PressVerdict::Taken
                                             : PressVerdict::TooShort;
    if (s.counted)
        s.repeatUntil = now + times_.ignoreRepeat;
    if (s.holding) {
        s.holdEndsAt = now + times_.holdGrace;
        settle(switchNumber, now, out);
    }
    out.push_back({SwitchEventKind::Released, switchNumber, now, now - s.downAt, verdict});
    return out;
}

std::vector<SwitchEvent> SwitchFilter::advance(double now) {
    std::vector<SwitchEvent> out;
    for (int n = 1; n <= kSwitchCount; ++n)
        settle(n, now, out);
    return out;
}

double SwitchFilter::nextDue() const {
    double due = kNever;
    for (const Switch& s : switches_) {
        if (s.down && !s.counted && !s.repeat)
            due = std::min(due, s.downAt + times_.accept);
        if (s.holding && !s.down)
            due = std::min(due, s.holdEndsAt);
    }
    return due;
}

}  // namespace vellaro

namespace vellaro {

int suggestedAcceptMs(std::vector<int> holdsMs) {
    constexpr std::size_t kFewest = 3;
    constexpr int kLongest = 5000;
    if (holdsMs.size() < kFewest)
        return -1;
    std::sort(holdsMs.begin(), holdsMs.end());
    const std::size_t n = holdsMs.size();
    const double median = n % 2 == 1 ? holdsMs[n / 2] : (holdsMs[n / 2 - 1] + holdsMs[n / 2]) / 2.0;
    const int half = static_cast<int>(median / 2) / 10 * 10;
    return std::clamp(half, 0, kLongest);
}

}  // namespace vellaro
