#include "platform/QtEventLoop.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

namespace vellaro {

namespace {
// A wait this long or longer has nothing due: it ends only with an event.
constexpr double kNothingDueSeconds = 24 * 3600;
}  // namespace

QtEventLoop::QtEventLoop() {
    tick_.setSingleShot(true);
    tick_.setTimerType(Qt::PreciseTimer);
}

void QtEventLoop::yield() {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void QtEventLoop::waitForEvent(double longestSeconds) {
    if (longestSeconds >= kNothingDueSeconds) {
        // Nothing is due: only an event ends the wait, so an idle program never wakes.
        tick_.stop();
    } else {
        // Whole milliseconds, rounded up: a wake before the due time would only wait once more.
        const int ms = std::max(1, static_cast<int>(std::ceil(longestSeconds * 1000)));
        // A tick left from a pass that an event ended stays, unless it would wake too late.
        if (!tick_.isActive() || tick_.remainingTime() > ms)
            tick_.start(ms);
    }
    // Only this overload really blocks; adding a time limit makes Qt drop the wait and spin.
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

}  // namespace vellaro
