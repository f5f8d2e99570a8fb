#pragma once

#include <functional>
#include <map>
#include <stdexcept>

#include "platform/EventLoop.h"

namespace vellaro::test {

class FakeClock;
class RecordingExit;

// Thrown by the next yield after the program ended, to unwind our loops back to the test.
struct ProgramEnded : std::runtime_error {
    ProgramEnded() : std::runtime_error("the program ended") {}
};

// Thrown when a scenario runs past its time limit, so a loop that never ends fails the test.
struct ScenarioTimeout : std::runtime_error {
    ScenarioTimeout() : std::runtime_error("the scenario ran past its time limit") {}
};

// Thrown when a loop yields more than ScriptedEventLoop::yieldsPerWaitLimit times without one
// waiting pass: on the real event loop that loop would keep a core busy.
struct BusyLoop : std::runtime_error {
    BusyLoop() : std::runtime_error("a loop yielded over and over without waiting") {}
};

// The loops' yields on a fake clock. A waiting pass advances the clock by one frame, or by the
// shorter time the pass asked for; scripted steps run once their time has come, then Qt
// delivers what they posted. With `frame` infinite a wait sleeps as the real one does: until
// the time the pass asked for or the next scripted step, so a loop that forgets to ask for
// a time it has due misses it (and a wait with nothing due and nothing scripted times out).
class ScriptedEventLoop final : public EventLoop {
  public:
    ScriptedEventLoop(FakeClock& clock, const RecordingExit& exit) : clock_(clock), exit_(exit) {}

    // Runs `step` at the first yield at or after `time` (clock seconds).
    void at(double time, std::function<void()> step);
    // Runs `step` `delay` seconds from now.
    void after(double delay, std::function<void()> step);

    void yield() override;
    void waitForEvent(double longestSeconds) override;

    double frame = 1.0 / 60;
    double limit = 1e9;  // clock reading past which the scenario fails
    int waits = 0;
    int yields = 0;
    int yieldsPerWaitLimit = 0;  // 0: no limit

  private:
    void runDue();

    int yieldsSinceWait_ = 0;
    FakeClock& clock_;
    const RecordingExit& exit_;
    std::multimap<double, std::function<void()>> steps_;
};

}  // namespace vellaro::test
