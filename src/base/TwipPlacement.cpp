#include "base/TwipPlacement.h"

#include "base/Twips.h"

namespace vellaro {

void TwipPlacement::setTwipLeft(double twips) {
    rect_.left = twips;
    apply();
}
void TwipPlacement::setTwipTop(double twips) {
    rect_.top = twips;
    apply();
}
void TwipPlacement::setTwipWidth(double twips) {
    rect_.width = twips;
    apply();
}
void TwipPlacement::setTwipHeight(double twips) {
    rect_.height = twips;
    apply();
}
void TwipPlacement::moveInTwips(double left, double top) {
    rect_.left = left;
    rect_.top = top;
    apply();
}
void TwipPlacement::resizeInTwips(double width, double height) {
    rect_.width = width;
    rect_.height = height;
    apply();
}
void TwipPlacement::setTwipGeometry(const TwipRect& twips) {
    rect_ = twips;
    apply();
}

void TwipPlacement::apply() {
    widget_.setGeometry(twipsRect(rect_.left, rect_.top, rect_.width, rect_.height));
}

TwipLabel::TwipLabel(QWidget* parent) : QLabel(parent), TwipPlacement(static_cast<QLabel&>(*this)) {
    setAttribute(Qt::WA_NoMousePropagation);
}

TwipFrame::TwipFrame(QWidget* parent) : QFrame(parent), TwipPlacement(static_cast<QFrame&>(*this)) {
    setFrameShape(QFrame::NoFrame);
    setAttribute(Qt::WA_NoMousePropagation);
}

}  // namespace vellaro
