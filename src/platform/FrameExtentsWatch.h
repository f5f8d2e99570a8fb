#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <functional>

class QWidget;

namespace vellaro {

// Tells when the X window manager has set new properties on a top-level window, the frame's
// extents among them. Qt reads the new frame but announces it to no one, and a window manager
// that frames a window without moving it (out of full screen, say) sends nothing else.
// Elsewhere than on X it never calls.
class FrameExtentsWatch final : public QObject, public QAbstractNativeEventFilter {
  public:
    // `changed` runs after Qt has taken in the event, so frameMargins() is the new frame.
    FrameExtentsWatch(QWidget& window, std::function<void()> changed);
    ~FrameExtentsWatch() override;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

  private:
    QWidget& window_;
    std::function<void()> changed_;
    bool installed_ = false;
};

}  // namespace vellaro
