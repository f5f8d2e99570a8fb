#pragma once

#include <functional>
#include <limits>

namespace vellaro {

class Clock;
class EventLoop;

// Input that acts at a time of its own, as a switch press that counts once held long enough:
// the loops wake for it and let it act.
class TimedInput {
  public:
    virtual ~TimedInput() = default;
    // A clock reading; infinity when nothing waits.
    virtual double nextDue() const = 0;
    // Acts on what has come due.
    virtual void poll() = 0;
    // True when the input has set a flag of the loops since the last call.
    virtual bool takeActed() = 0;
};

// What the polling loops use of the window system and the clock: the two yields and the time.
class PollLoop {
  public:
    PollLoop(EventLoop& events, const Clock& clock) : events_(events), clock_(clock) {}

    // Delivers what is pending and returns at once.
    void yield();
    // The top of a pass: waits for the next event. `wakeBy`: a clock reading by which the pass
    // must have woken, for whatever the loop has due then; infinity when nothing is. Input that
    // acted since the last wait (in a yield) ends the wait at once.
    void waitForEvent(double wakeBy = std::numeric_limits<double>::infinity());
    double now() const;

    // Every yield and wait lets `input` act, and a wait wakes for it.
    void setTimedInput(TimedInput* input) { input_ = input; }

    // Runs `loops`, which a handler may give up with abandon(): the next yield or wait of the
    // loops themselves (not one of a handler they delivered to) then returns straight out of
    // `loops`. False when they were given up.
    bool runAbandonable(const std::function<void()>& loops);
    // Gives up the loops of runAbandonable; nothing while none run.
    void abandon();

  private:
    struct Abandoned {};
    void leaveIfAbandoned();

    EventLoop& events_;
    const Clock& clock_;
    TimedInput* input_ = nullptr;
    // How many yields and waits are delivering events just now, and how many were when the
    // abandonable loops began (-1: none run).
    int delivering_ = 0;
    int abandonableAt_ = -1;
    bool abandoned_ = false;
};

}  // namespace vellaro
