#include "platform/FrameExtentsWatch.h"

#include <xcb/xproto.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QWidget>

namespace vellaro {

FrameExtentsWatch::FrameExtentsWatch(QWidget& window, std::function<void()> changed)
    : QObject(&window), window_(window), changed_(std::move(changed)) {
    if (QGuiApplication::platformName() != u"xcb")
        return;
    QCoreApplication::instance()->installNativeEventFilter(this);
    installed_ = true;
}

FrameExtentsWatch::~FrameExtentsWatch() {
    if (installed_)
        QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool FrameExtentsWatch::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
        return false;
    // Any property of the window: the callers compare the frame, which costs nothing.
    const auto* notify = static_cast<const xcb_property_notify_event_t*>(message);
    const WId id = window_.internalWinId();
    if (id == 0 || notify->window != id)
        return false;
    QMetaObject::invokeMethod(this, changed_, Qt::QueuedConnection);
    return false;
}

}  // namespace vellaro
