#include "platform/PollLoop.h"

#include <algorithm>

#include "platform/Clock.h"
#include "platform/EventLoop.h"

namespace vellaro {

void PollLoop::Yield() {
    events_.yield();
    if (input_)
        input_->poll();
}

void PollLoop::WaitForEvent(double wakeBy) {
    // At least a millisecond, so that a step due now never turns the wait into a spin.
    if (input_)
        wakeBy = std::min(wakeBy, input_->nextDue());
    events_.waitForEvent(std::max(wakeBy - now(), 0.001));
    if (input_)
        input_->poll();
}

double PollLoop::now() const {
    return clock_.now();
}

}  // namespace vellaro
