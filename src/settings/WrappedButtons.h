#pragma once

#include <QPushButton>
#include <QRadioButton>

namespace vellaro {

// An option button whose caption wraps onto as many lines as its height allows, as the long
// access-mode captions need. A click anywhere on it selects it.
class WrappedRadioButton final : public QRadioButton {
    Q_OBJECT
  public:
    WrappedRadioButton(const QString& text, QWidget* parent) : QRadioButton(text, parent) {}

  protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

// A command button whose caption wraps, centred, onto several lines.
class WrappedPushButton final : public QPushButton {
    Q_OBJECT
  public:
    WrappedPushButton(const QString& text, QWidget* parent) : QPushButton(text, parent) {}

  protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace vellaro
