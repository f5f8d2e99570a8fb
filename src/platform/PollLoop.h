#pragma once

#include <limits>

namespace vellaro {

class Clock;
class EventLoop;

// What the polling loops use of the window system and the clock: the two yields and the time.
class PollLoop {
  public:
    PollLoop(EventLoop& events, const Clock& clock) : events_(events), clock_(clock) {}

    // Delivers what is pending and returns at once.
    void Yield();
    // The top of a pass: waits for the next event, about a frame at most. `wakeBy`: a clock
    // reading by which the pass must have woken, for a step due then.
    void WaitForEvent(double wakeBy = std::numeric_limits<double>::infinity());
    double now() const;

  private:
    EventLoop& events_;
    const Clock& clock_;
};

}  // namespace vellaro
