#pragma once

namespace vellaro {

// Lets the window system deliver events while one of the polling loops runs.
class EventLoop {
  public:
    virtual ~EventLoop() = default;
    // Delivers what is pending and returns at once.
    virtual void yield() = 0;
    // The top of a polling pass: waits for the next event, or `longestSeconds` at most, when
    // something is due then (a timed step, an animation frame). A loop with nothing due sleeps
    // until an event: paused or idle, the program does not wake at all.
    virtual void waitForEvent(double longestSeconds) = 0;
};

}  // namespace vellaro
