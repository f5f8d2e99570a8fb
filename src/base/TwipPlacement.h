#pragma once

#include <QFrame>
#include <QLabel>

#include "base/Twips.h"

namespace vellaro {

// A control placed in twips. The twips are kept, so reading a place back gives exactly what was
// set (a 5168-twip left stays 5168, not the 5175 of its pixel), and the pixel geometry follows
// from them through the one conversion. Place these controls only through these setters.
class TwipPlacement {
  public:
    explicit TwipPlacement(QWidget& widget) : widget_(widget) {}

    double twipLeft() const { return rect_.left; }
    double twipTop() const { return rect_.top; }
    double twipWidth() const { return rect_.width; }
    double twipHeight() const { return rect_.height; }
    const TwipRect& twipGeometry() const { return rect_; }

    void setTwipLeft(double twips);
    void setTwipTop(double twips);
    void setTwipWidth(double twips);
    void setTwipHeight(double twips);
    void moveInTwips(double left, double top);
    void resizeInTwips(double width, double height);
    void setTwipGeometry(const TwipRect& twips);

  private:
    void apply();

    QWidget& widget_;
    TwipRect rect_;
};

// A label placed in twips. Presses and pointer movement stay with the label: its container
// never sees them as its own.
class TwipLabel final : public QLabel, public TwipPlacement {
  public:
    explicit TwipLabel(QWidget* parent);
};

// A borderless panel placed in twips.
class TwipFrame : public QFrame, public TwipPlacement {
  public:
    explicit TwipFrame(QWidget* parent);
};

}  // namespace vellaro
