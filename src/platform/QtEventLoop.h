#pragma once

#include <QTimer>

#include "platform/EventLoop.h"

namespace vellaro {

class QtEventLoop final : public EventLoop {
  public:
    QtEventLoop();
    void yield() override;
    void waitForEvent(double longestSeconds) override;

  private:
    // Wakes a waiting pass when the thing it waits for is due; single-shot, so an idle program
    // has no timer at all.
    QTimer tick_;
};

}  // namespace vellaro
