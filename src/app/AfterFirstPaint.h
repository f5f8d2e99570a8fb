#pragma once

#include <QObject>
#include <functional>

class QWidget;

namespace vellaro {

// Runs a step once, just after the first paint of a widget: for work that the window must not
// wait for.
class AfterFirstPaint final : public QObject {
  public:
    AfterFirstPaint(QWidget& widget, std::function<void()> step);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    std::function<void()> step_;
};

}  // namespace vellaro
