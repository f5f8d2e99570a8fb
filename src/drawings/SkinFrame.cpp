#include "drawings/SkinFrame.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

#include "drawings/Skins.h"

namespace vellaro::pictures {

namespace {

constexpr QRectF kBody(6, 30, 990, 606);
constexpr double kBodyRadius = 40;

QPainterPath bodyPath(TopStyle top) {
    QPainterPath path;
    path.addRoundedRect(kBody, kBodyRadius, kBodyRadius);
    QPainterPath extra;
    switch (top) {
        case TopStyle::Waves:
            // Three broad crests rising above the body, like the top of a wave.
            for (int i = 0; i < 3; ++i) {
                extra.addEllipse(QPointF(250.0 + 250.0 * i, 44), 130, 30);
            }
            break;
        case TopStyle::Scallops:
            for (int i = 0; i < 7; ++i) {
                extra.addEllipse(QPointF(130.0 + 123.0 * i, 36), 62, 22);
            }
            break;
        case TopStyle::Rounded:
            extra.addEllipse(QPointF(501, 60), 380, 52);
            break;
        default:
            break;
    }
    return path.united(extra);
}

void paintHandle(QPainter& p, const Theme& t) {
    QPainterPath handle;
    handle.addRoundedRect(QRectF(330, 4, 342, 40), 20, 20);
    handle.addRoundedRect(QRectF(354, 18, 294, 30), 12, 12);
    handle.setFillRule(Qt::OddEvenFill);
    p.setPen(QPen(t.trim.darker(140), 2));
    p.setBrush(t.trim);
    p.drawPath(handle);
}

void paintSpeaker(QPainter& p, QPointF c, double r, const Theme& t) {
    p.setPen(QPen(t.trim.darker(150), 2));
    p.setBrush(t.trim);
    switch (t.speakers) {
        case SpeakerStyle::Petals:
            for (int i = 0; i < 8; ++i) {
                double a = qDegreesToRadians(45.0 * i);
                p.drawEllipse(
                    QPointF(c.x() + r * 0.95 * std::cos(a), c.y() + r * 0.95 * std::sin(a)),
                    r * 0.32, r * 0.32);
            }
            break;
        case SpeakerStyle::Ringed:
            p.save();
            p.translate(c);
            p.rotate(-15);
            p.setPen(QPen(t.cap, r * 0.14));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(QRectF(-r * 1.28, -r * 0.42, r * 2.56, r * 0.84));
            p.restore();
            p.setPen(QPen(t.trim.darker(150), 2));
            p.setBrush(t.trim);
            break;
        default:
            break;
    }
    p.drawEllipse(c, r, r);
    if (t.speakers == SpeakerStyle::Porthole) {
        p.setBrush(t.cap);
        p.setPen(QPen(t.cap.darker(140), 1.5));
        for (int i = 0; i < 8; ++i) {
            double a = qDegreesToRadians(22.5 + 45.0 * i);
            p.drawEllipse(QPointF(c.x() + r * 0.86 * std::cos(a), c.y() + r * 0.86 * std::sin(a)),
                          r * 0.07, r * 0.07);
        }
    }
    // The cone: soft grey rings, wide enough never to shimmer.
    QRadialGradient cone(c, r * 0.78);
    cone.setColorAt(0.0, QColor(120, 124, 140));
    cone.setColorAt(0.75, QColor(60, 62, 76));
    cone.setColorAt(1.0, QColor(40, 42, 54));
    p.setPen(QPen(QColor(30, 30, 40), 2));
    p.setBrush(cone);
    p.drawEllipse(c, r * 0.74, r * 0.74);
    p.setPen(QPen(QColor(90, 94, 110), 3));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, r * 0.5, r * 0.5);
    QRadialGradient cap(QPointF(c.x() - r * 0.08, c.y() - r * 0.08), r * 0.3);
    cap.setColorAt(0, t.cap.lighter(140));
    cap.setColorAt(1, t.cap);
    p.setPen(QPen(t.cap.darker(140), 2));
    p.setBrush(cap);
    p.drawEllipse(c, r * 0.24, r * 0.24);
}

void paintDisplay(QPainter& p, const Theme& t) {
    const QRectF inner(kDisplay);
    const QRectF bezel = inner.adjusted(-6, -6, 6, 6);
    p.setPen(QPen(t.trim.darker(160), 2));
    p.setBrush(t.trim);
    p.drawRoundedRect(bezel, 24, 24);
    // Nearly flat: a little lighter in the middle so it reads as glass, not as a hole.
    QRadialGradient glass(inner.center(), inner.width() * 0.62);
    glass.setColorAt(0, t.display);
    glass.setColorAt(1, t.display.darker(170));
    p.setPen(QPen(t.display.lighter(180), 2));
    p.setBrush(glass);
    p.drawRoundedRect(inner, 18, 18);
}

}  // namespace

void paintSkin(QPainter& p, const Theme& t) {
    QLinearGradient sky(0, 0, 0, kSkinHeight);
    sky.setColorAt(0, t.skyTop);
    sky.setColorAt(1, t.skyBottom);
    p.fillRect(QRect(0, 0, kSkinWidth, kSkinHeight), sky);
    t.background(p);

    if (t.top == TopStyle::Handle) {
        paintHandle(p, t);
    }
    QLinearGradient body(0, 20, 0, kSkinHeight);
    body.setColorAt(0, t.bodyTop);
    body.setColorAt(1, t.bodyBottom);
    p.setPen(QPen(t.bodyBottom.darker(140), 3));
    p.setBrush(body);
    p.drawPath(bodyPath(t.top));

    for (double x : {82.0, 920.0}) {
        paintSpeaker(p, QPointF(x, 222), 58, t);
        paintSpeaker(p, QPointF(x, 410), 42, t);
    }
    t.stickers(p);
    paintDisplay(p, t);
}

}  // namespace vellaro::pictures
