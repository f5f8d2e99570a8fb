#include "ScriptedEventLoop.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

#include "FakeClock.h"
#include "Fakes.h"

namespace vellaro::test {

void ScriptedEventLoop::at(double time, std::function<void()> step) {
    steps_.emplace(time, std::move(step));
}

void ScriptedEventLoop::after(double delay, std::function<void()> step) {
    at(clock_.t + delay, std::move(step));
}

void ScriptedEventLoop::runDue() {
    while (!steps_.empty() && steps_.begin()->first <= clock_.t) {
        auto step = std::move(steps_.begin()->second);
        steps_.erase(steps_.begin());
        step();
    }
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    if (exit_.ended())
        throw ProgramEnded();
    if (clock_.t > limit)
        throw ScenarioTimeout();
}

void ScriptedEventLoop::yield() {
    ++yields;
    if (yieldsPerWaitLimit > 0 && ++yieldsSinceWait_ > yieldsPerWaitLimit)
        throw BusyLoop();
    runDue();
}

void ScriptedEventLoop::waitForEvent(double longestSeconds) {
    ++waits;
    yieldsSinceWait_ = 0;
    double wait = std::min(frame, longestSeconds);
    // Sleeping like the real loop: until what the pass has due, or the next scripted event.
    if (std::isinf(frame) && !steps_.empty())
        wait = std::min(wait, std::max(steps_.begin()->first - clock_.t, 0.0));
    clock_.t += wait;
    runDue();
}

}  // namespace vellaro::test
