#include "platform/PollLoop.h"

#include <algorithm>

#include "platform/Clock.h"
#include "platform/EventLoop.h"

namespace vellaro {

void PollLoop::Yield() {
    ++delivering_;
    events_.yield();
    --delivering_;
    if (input_)
        input_->poll();
    leaveIfAbandoned();
}

void PollLoop::WaitForEvent(double wakeBy) {
    // At least a millisecond, so that a step due now never turns the wait into a spin.
    if (input_)
        wakeBy = std::min(wakeBy, input_->nextDue());
    ++delivering_;
    events_.waitForEvent(std::max(wakeBy - now(), 0.001));
    --delivering_;
    if (input_)
        input_->poll();
    leaveIfAbandoned();
}

bool PollLoop::runAbandonable(const std::function<void()>& loops) {
    const int outer = abandonableAt_;
    abandonableAt_ = delivering_;
    abandoned_ = false;
    bool finished = true;
    try {
        loops();
    } catch (const Abandoned&) {
        finished = false;
    }
    abandonableAt_ = outer;
    abandoned_ = false;
    return finished;
}

void PollLoop::abandon() {
    if (abandonableAt_ >= 0)
        abandoned_ = true;
}

void PollLoop::leaveIfAbandoned() {
    // Only at the loops' own level: a throw from a handler's yield would cross Qt's delivery.
    if (abandoned_ && delivering_ == abandonableAt_)
        throw Abandoned{};
}

double PollLoop::now() const {
    return clock_.now();
}

}  // namespace vellaro
