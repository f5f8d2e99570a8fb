#include "settings/WrappedButtons.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace vellaro {

namespace {

constexpr int kTextFlags = Qt::TextWordWrap | Qt::TextHideMnemonic;

}  // namespace

void WrappedRadioButton::paintEvent(QPaintEvent*) {
    QStylePainter p(this);
    QStyleOptionButton opt;
    initStyleOption(&opt);
    opt.text.clear();
    const QRect indicator = style()->subElementRect(QStyle::SE_RadioButtonIndicator, &opt, this);
    // The indicator sits beside the first line of the caption, not the middle of the block.
    const int lineHeight = fontMetrics().height();
    opt.rect = QRect(indicator.left(), (lineHeight - indicator.height()) / 2, indicator.width(),
                     indicator.height());
    p.drawPrimitive(QStyle::PE_IndicatorRadioButton, opt);

    const int gap = style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, &opt, this);
    const QRect textRect = rect().adjusted(indicator.right() + 1 + gap, 0, 0, 0);
    p.drawItemText(textRect, Qt::AlignLeft | Qt::AlignTop | kTextFlags, palette(), isEnabled(),
                   text(), QPalette::WindowText);
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = textRect.intersected(p.fontMetrics().boundingRect(
            textRect, Qt::AlignLeft | Qt::AlignTop | kTextFlags, text()));
        p.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

void WrappedPushButton::paintEvent(QPaintEvent*) {
    QStylePainter p(this);
    QStyleOptionButton opt;
    initStyleOption(&opt);
    const QString caption = opt.text;
    opt.text.clear();
    p.drawControl(QStyle::CE_PushButton, opt);
    const int margin = style()->pixelMetric(QStyle::PM_ButtonMargin, &opt, this);
    p.drawItemText(rect().adjusted(margin, 0, -margin, 0), Qt::AlignCenter | kTextFlags, palette(),
                   isEnabled(), caption, QPalette::ButtonText);
}

}  // namespace vellaro
