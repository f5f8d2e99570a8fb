#include "drawings/ExitChoice.h"

#include <QPainterPath>

#include "drawings/Paint.h"

namespace vellaro::pictures {

namespace {

const QColor kBackground(32, 96, 215);
const QColor kChosen(30, 165, 60);
const QColor kOther(12, 36, 100);
const QColor kChosenFrame(255, 230, 0);
const QColor kSkin(255, 206, 150), kSkinLine(150, 90, 40), kSleeve(255, 255, 255);
constexpr double kTileSize = 180;

// A fist with the thumb up, centred on the origin, about 60 pixels high.
void thumbUp(QPainter& p) {
    p.setPen(QPen(kSkinLine, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(kSleeve);
    p.drawRoundedRect(QRectF(-27, -2, 12, 30), 3, 3);
    p.setBrush(kSkin);
    p.drawRoundedRect(QRectF(-10, -30, 13, 34), 6.5, 6.5);
    p.drawRoundedRect(QRectF(-16, -4, 36, 32), 8, 8);
    for (double y : {5.0, 12.5, 20.0}) {
        p.drawLine(QPointF(6, y), QPointF(19, y));
    }
}

void face(QPainter& p, QPointF c, double r, bool happy) {
    p.setPen(QPen(QColor(160, 100, 0), 2.5));
    p.setBrush(QColor(255, 214, 0));
    p.drawEllipse(c, r, r);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 30, 0));
    p.drawEllipse(QPointF(c.x() - r * 0.35, c.y() - r * 0.25), r * 0.11, r * 0.15);
    p.drawEllipse(QPointF(c.x() + r * 0.35, c.y() - r * 0.25), r * 0.11, r * 0.15);
    p.setPen(QPen(QColor(60, 30, 0), r * 0.11, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    if (happy) {
        p.drawArc(QRectF(c.x() - r * 0.5, c.y() - r * 0.3, r, r * 0.85), 200 * 16, 140 * 16);
    } else {
        p.drawArc(QRectF(c.x() - r * 0.45, c.y() + r * 0.22, r * 0.9, r * 0.6), 20 * 16, 140 * 16);
    }
}

void tile(QPainter& p, QPointF topLeft, bool yes, bool chosen) {
    QRectF box(topLeft, QSizeF(kTileSize, kTileSize));
    if (chosen) {
        p.setPen(Qt::NoPen);
        p.setBrush(kChosenFrame);
        p.drawRoundedRect(box, 20, 20);
        box.adjust(6, 6, -6, -6);
    }
    p.setPen(QPen(QColor(0, 0, 0, 80), 2));
    p.setBrush(chosen ? kChosen : kOther);
    p.drawRoundedRect(box, 15, 15);

    const QPointF origin = topLeft;
    face(p, origin + QPointF(56, 66), 33, yes);
    p.save();
    p.translate(origin + QPointF(128, 64));
    if (!yes) {
        p.scale(1, -1);  // the same hand, turned down
    }
    thumbUp(p);
    p.restore();

    p.setFont(sans(50));
    p.setPen(Qt::white);
    p.drawText(QRectF(origin.x(), origin.y() + 108, kTileSize, 62), Qt::AlignCenter,
               yes ? QStringLiteral("Yes") : QStringLiteral("No"));
}

}  // namespace

void paintExitChoice(QPainter& p, Choice chosen) {
    p.fillRect(QRectF(0, 0, kExitChoiceWidth, kExitChoiceHeight), kBackground);
    tile(p, QPointF(12, 10), false, chosen == Choice::No);
    tile(p, QPointF(208, 10), true, chosen == Choice::Yes);
}

}  // namespace vellaro::pictures
