#include "skins/PlayerStyle.h"

#include <QLabel>

#include "base/Controls.h"
#include "base/Twips.h"

namespace vellaro {

namespace {
// fontconfig gives Liberation Sans, Arial's metric twin, so captions keep the widths they were
// sized for.
const QString kFontFamily = QStringLiteral("Arial");
constexpr int kSongLabelPoints = 10;
constexpr int kHelpLinePoints = 9;
constexpr int kBannerPoints = 24;

void setText(QLabel* label, int points, bool bold, const QColor& colour) {
    QFont font(kFontFamily);
    font.setPointSizeF(scaledPoints(points));
    font.setBold(bold);
    label->setFont(font);
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, colour);
    label->setPalette(p);
    label->setAlignment(Qt::AlignCenter);
}
}  // namespace

void styleSongLabel(QLabel* label) {
    setText(label, kSongLabelPoints, true, Qt::white);
}

void styleHelpLine(QLabel* label) {
    setText(label, kHelpLinePoints, false, QColor(192, 192, 192));
    paintBackground(label, QColor(64, 64, 64));
}

void styleBannerText(QLabel* label, const QColor& colour) {
    setText(label, kBannerPoints, false, colour);
}

}  // namespace vellaro
