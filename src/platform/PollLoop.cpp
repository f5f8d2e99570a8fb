#include "platform/PollLoop.h"

#include <algorithm>

#include "platform/Clock.h"
#include "platform/EventLoop.h"

namespace vellaro {

void PollLoop::Yield() {
    events_.yield();
}

void PollLoop::WaitForEvent(double wakeBy) {
    // At least a millisecond, so that a step due now never turns the wait into a spin.
    events_.waitForEvent(std::max(wakeBy - now(), 0.001));
}

double PollLoop::now() const {
    return clock_.now();
}

}  // namespace vellaro
