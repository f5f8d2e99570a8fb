#include "platform/QtEventLoop.h"

#include <QCoreApplication>

namespace vellaro {

QtEventLoop::QtEventLoop() {
    tick_.setSingleShot(true);
    tick_.setInterval(16);
    tick_.setTimerType(Qt::PreciseTimer);
}

void QtEventLoop::yield() {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void QtEventLoop::waitForEvent() {
    if (!tick_.isActive())
        tick_.start();
    // Only this overload really blocks; adding a time limit makes Qt drop the wait and spin.
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

}  // namespace vellaro
