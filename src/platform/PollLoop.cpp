#include "platform/PollLoop.h"

#include <algorithm>

#include "platform/Clock.h"
#include "platform/EventLoop.h"

namespace vellaro {

void PollLoop::yield() {
    ++delivering_;
    events_.yield();
    --delivering_;
    if (input_)
        input_->poll();
    leaveIfAbandoned();
}

void PollLoop::waitForEvent(double wakeBy) {
    // The loops look at the switches after each wait: a press that a yield of the last pass
    // delivered, or that came due in it, must not wait for the next event or frame.
    const bool acted = input_ && input_->takeActed();
    if (input_)
        wakeBy = std::min(wakeBy, input_->nextDue());
    ++delivering_;
    // A wait lasts at least a millisecond, so that a step due now never turns it into a spin.
    if (acted)
        events_.yield();
    else
        events_.waitForEvent(std::max(wakeBy - now(), 0.001));
    --delivering_;
    if (input_) {
        input_->poll();
        // What this wait delivered, the pass after it sees.
        input_->takeActed();
    }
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
