#include "platform/QtEventLoop.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

namespace vellaro {

namespace {
constexpr int kFrameMs = 16;
}

QtEventLoop::QtEventLoop() {
    tick_.setSingleShot(true);
    tick_.setTimerType(Qt::PreciseTimer);
}

void QtEventLoop::yield() {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void QtEventLoop::waitForEvent(double longestSeconds) {
    // Whole milliseconds, rounded up: a wake before the due time would only wait once more.
    const int ms = longestSeconds * 1000 >= kFrameMs
                       ? kFrameMs
                       : std::max(1, static_cast<int>(std::ceil(longestSeconds * 1000)));
    // A tick left from a pass that an event ended stays, unless it would wake too late.
    if (!tick_.isActive() || tick_.remainingTime() > ms)
        tick_.start(ms);
    // Only this overload really blocks; adding a time limit makes Qt drop the wait and spin.
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

}  // namespace vellaro
