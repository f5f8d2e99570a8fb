#include "app/AfterFirstPaint.h"

#include <QEvent>
#include <QMetaObject>
#include <QWidget>

namespace vellaro {

AfterFirstPaint::AfterFirstPaint(QWidget& widget, std::function<void()> step)
    : QObject(&widget), step_(std::move(step)) {
    widget.installEventFilter(this);
}

bool AfterFirstPaint::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Paint && step_) {
        watched->removeEventFilter(this);
        // Queued, so that the paint itself comes first.
        QMetaObject::invokeMethod(this, std::exchange(step_, nullptr), Qt::QueuedConnection);
    }
    return false;
}

}  // namespace vellaro
