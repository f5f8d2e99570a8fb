#pragma once

namespace vellaro {

// Lets the window system deliver events while one of the polling loops runs.
class EventLoop {
  public:
    virtual ~EventLoop() = default;
    // Delivers what is pending and returns at once.
    virtual void yield() = 0;
    // The top of a polling pass: waits for the next event, or about one display frame at most,
    // so that a loop with nothing to do costs almost nothing; no longer than `longestSeconds`
    // when that is shorter, so that a step due within the frame happens on time.
    virtual void waitForEvent(double longestSeconds) = 0;
};

}  // namespace vellaro
