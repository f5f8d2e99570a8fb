#include "drawings/Motifs.h"

#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>
#include <array>
#include <utility>

namespace vellaro::pictures {

const QColor kYellow(255, 214, 10), kOrange(255, 140, 26), kRed(240, 62, 62), kPink(255, 105, 180),
    kPurple(150, 90, 240), kBlue(60, 140, 255), kGreen(60, 200, 90), kWhite(255, 255, 255);

void star(QPainter& p, QPointF centre, double radius, const QColor& fill, double turn) {
    QPainterPath path;
    for (int i = 0; i < 10; ++i) {
        double r = i % 2 == 0 ? radius : radius * 0.45;
        double a = qDegreesToRadians(-90.0 + turn + 36.0 * i);
        QPointF pt(centre.x() + r * std::cos(a), centre.y() + r * std::sin(a));
        i == 0 ? path.moveTo(pt) : path.lineTo(pt);
    }
    path.closeSubpath();
    p.setPen(QPen(fill.darker(130), std::max(1.0, radius / 10), Qt::SolidLine, Qt::RoundCap,
                  Qt::RoundJoin));
    p.setBrush(fill);
    p.drawPath(path);
}

void note(QPainter& p, QPointF at, double size, const QColor& colour, bool pair) {
    // `at` is the centre of the (first) note head; the stem rises on its right.
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    const double head = size * 0.32, stem = size * 0.09;
    auto drawHead = [&](QPointF c) {
        p.save();
        p.translate(c);
        p.rotate(-20);
        p.drawEllipse(QPointF(0, 0), head, head * 0.72);
        p.restore();
    };
    drawHead(at);
    QPointF top(at.x() + head * 0.85, at.y() - size);
    p.drawRect(QRectF(top.x() - stem, top.y(), stem, size));
    if (pair) {
        QPointF second(at.x() + size * 0.8, at.y() - size * 0.15);
        drawHead(second);
        QPointF top2(second.x() + head * 0.85, second.y() - size);
        p.drawRect(QRectF(top2.x() - stem, top2.y(), stem, size));
        QPainterPath beam;
        beam.moveTo(top.x() - stem, top.y());
        beam.lineTo(top2.x(), top2.y());
        beam.lineTo(top2.x(), top2.y() + size * 0.2);
        beam.lineTo(top.x() - stem, top.y() + size * 0.2);
        p.drawPath(beam);
    } else {
        QPainterPath flag;
        flag.moveTo(top.x(), top.y());
        flag.cubicTo(top.x() + size * 0.1, top.y() + size * 0.25, top.x() + size * 0.45,
                     top.y() + size * 0.3, top.x() + size * 0.3, top.y() + size * 0.62);
        flag.cubicTo(top.x() + size * 0.32, top.y() + size * 0.4, top.x() + size * 0.1,
                     top.y() + size * 0.35, top.x(), top.y() + size * 0.3);
        p.drawPath(flag);
    }
}

void heart(QPainter& p, QPointF c, double s, const QColor& fill) {
    QPainterPath path;
    path.moveTo(c.x(), c.y() + s * 0.45);
    path.cubicTo(c.x() - s * 0.9, c.y() - s * 0.1, c.x() - s * 0.45, c.y() - s * 0.75, c.x(),
                 c.y() - s * 0.3);
    path.cubicTo(c.x() + s * 0.45, c.y() - s * 0.75, c.x() + s * 0.9, c.y() - s * 0.1, c.x(),
                 c.y() + s * 0.45);
    p.setPen(QPen(fill.darker(125), std::max(1.0, s / 14)));
    p.setBrush(fill);
    p.drawPath(path);
}

void flower(QPainter& p, QPointF c, double r, const QColor& petals, const QColor& middle) {
    p.setPen(QPen(petals.darker(120), std::max(1.0, r / 14)));
    p.setBrush(petals);
    for (int i = 0; i < 6; ++i) {
        double a = qDegreesToRadians(60.0 * i);
        p.drawEllipse(QPointF(c.x() + r * 0.55 * std::cos(a), c.y() + r * 0.55 * std::sin(a)),
                      r * 0.42, r * 0.42);
    }
    p.setBrush(middle);
    p.setPen(QPen(middle.darker(130), std::max(1.0, r / 14)));
    p.drawEllipse(c, r * 0.38, r * 0.38);
}

void cloud(QPainter& p, QPointF c, double w, const QColor& fill) {
    QPainterPath path;
    path.addEllipse(QPointF(c.x() - w * 0.25, c.y()), w * 0.25, w * 0.18);
    path.addEllipse(QPointF(c.x() + w * 0.22, c.y() + w * 0.02), w * 0.26, w * 0.17);
    path.addEllipse(QPointF(c.x(), c.y() - w * 0.1), w * 0.24, w * 0.22);
    path.setFillRule(Qt::WindingFill);
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawPath(path.simplified());
}

void bubble(QPainter& p, QPointF c, double r, const QColor& rim) {
    p.setPen(QPen(rim, std::max(1.5, r / 6)));
    QColor inside = rim;
    inside.setAlpha(50);
    p.setBrush(inside);
    p.drawEllipse(c, r, r);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 200));
    p.drawEllipse(QPointF(c.x() - r * 0.35, c.y() - r * 0.35), r * 0.22, r * 0.22);
}

void snowflake(QPainter& p, QPointF c, double r, const QColor& colour) {
    p.setPen(QPen(colour, std::max(2.0, r / 6), Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 6; ++i) {
        double a = qDegreesToRadians(60.0 * i);
        QPointF tip(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
        p.drawLine(c, tip);
        QPointF mid(c.x() + r * 0.6 * std::cos(a), c.y() + r * 0.6 * std::sin(a));
        for (int side : {-1, 1}) {
            double b = a + side * qDegreesToRadians(45.0);
            p.drawLine(mid,
                       QPointF(mid.x() + r * 0.3 * std::cos(b), mid.y() + r * 0.3 * std::sin(b)));
        }
    }
}

void balloon(QPainter& p, QPointF c, double r, const QColor& fill) {
    p.setPen(QPen(QColor(90, 90, 90), 2));
    QPainterPath string;
    string.moveTo(c.x(), c.y() + r * 1.2);
    string.cubicTo(c.x() - r * 0.3, c.y() + r * 1.7, c.x() + r * 0.3, c.y() + r * 2.1, c.x(),
                   c.y() + r * 2.6);
    p.setBrush(Qt::NoBrush);
    p.drawPath(string);
    p.setPen(QPen(fill.darker(130), 2));
    p.setBrush(fill);
    p.drawEllipse(c, r, r * 1.2);
    QPainterPath knot;
    knot.moveTo(c.x(), c.y() + r * 1.15);
    knot.lineTo(c.x() - r * 0.15, c.y() + r * 1.35);
    knot.lineTo(c.x() + r * 0.15, c.y() + r * 1.35);
    knot.closeSubpath();
    p.drawPath(knot);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 150));
    p.drawEllipse(QPointF(c.x() - r * 0.35, c.y() - r * 0.45), r * 0.2, r * 0.3);
}

void lollipop(QPainter& p, QPointF c, double r, const QColor& a, const QColor& b) {
    p.setPen(QPen(QColor(250, 250, 250), r * 0.22, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(c.x(), c.y() + r), QPointF(c.x(), c.y() + r * 2.6));
    p.setPen(QPen(a.darker(120), 2));
    p.setBrush(a);
    p.drawEllipse(c, r, r);
    // A broad swirl: three turns of a thick line, nothing fine.
    QPainterPath swirl;
    for (int i = 0; i <= 60; ++i) {
        double t = i / 60.0, ang = t * 2.6 * M_PI, rr = r * 0.85 * t;
        QPointF pt(c.x() + rr * std::cos(ang), c.y() + rr * std::sin(ang));
        i == 0 ? swirl.moveTo(pt) : swirl.lineTo(pt);
    }
    p.setPen(QPen(b, r * 0.22, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(swirl);
}

void fish(QPainter& p, QPointF c, double len, const QColor& fill, bool facingLeft) {
    p.save();
    p.translate(c);
    if (facingLeft) {
        p.scale(-1, 1);
    }
    QPainterPath body;
    body.moveTo(len * 0.5, 0);
    body.cubicTo(len * 0.3, -len * 0.35, -len * 0.2, -len * 0.35, -len * 0.3, 0);
    body.cubicTo(-len * 0.2, len * 0.35, len * 0.3, len * 0.35, len * 0.5, 0);
    QPainterPath tail;
    tail.moveTo(-len * 0.25, 0);
    tail.lineTo(-len * 0.55, -len * 0.22);
    tail.lineTo(-len * 0.55, len * 0.22);
    tail.closeSubpath();
    p.setPen(QPen(fill.darker(140), std::max(1.5, len / 25)));
    p.setBrush(fill);
    p.drawPath(tail);
    p.drawPath(body);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(len * 0.25, -len * 0.05), len * 0.08, len * 0.08);
    p.setBrush(QColor(20, 20, 40));
    p.drawEllipse(QPointF(len * 0.27, -len * 0.05), len * 0.04, len * 0.04);
    p.restore();
}

void planet(QPainter& p, QPointF c, double r, const QColor& fill, const QColor& ring) {
    p.setPen(Qt::NoPen);
    QRadialGradient g(QPointF(c.x() - r * 0.4, c.y() - r * 0.4), r * 1.6);
    g.setColorAt(0, fill.lighter(135));
    g.setColorAt(1, fill.darker(115));
    p.setBrush(g);
    p.drawEllipse(c, r, r);
    p.save();
    p.translate(c);
    p.rotate(-18);
    p.setPen(QPen(ring, std::max(2.0, r / 6)));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(-r * 1.7, -r * 0.45, r * 3.4, r * 0.9), 180 * 16, 180 * 16);
    p.restore();
}

void leaf(QPainter& p, QPointF base, double len, double angle, const QColor& fill) {
    p.save();
    p.translate(base);
    p.rotate(angle);
    QPainterPath path;
    path.moveTo(0, 0);
    path.cubicTo(len * 0.3, -len * 0.35, len * 0.8, -len * 0.25, len, 0);
    path.cubicTo(len * 0.8, len * 0.25, len * 0.3, len * 0.35, 0, 0);
    p.setPen(QPen(fill.darker(135), std::max(1.5, len / 20)));
    p.setBrush(fill);
    p.drawPath(path);
    p.drawLine(QPointF(0, 0), QPointF(len * 0.85, 0));
    p.restore();
}

void sun(QPainter& p, QPointF c, double r) {
    p.setPen(QPen(kYellow.darker(115), r / 5, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 8; ++i) {
        double a = qDegreesToRadians(45.0 * i + 22.5);
        p.drawLine(QPointF(c.x() + r * 1.25 * std::cos(a), c.y() + r * 1.25 * std::sin(a)),
                   QPointF(c.x() + r * 1.6 * std::cos(a), c.y() + r * 1.6 * std::sin(a)));
    }
    p.setPen(QPen(kOrange, 2));
    p.setBrush(kYellow);
    p.drawEllipse(c, r, r);
    // A friendly face.
    p.setBrush(QColor(120, 60, 0));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(c.x() - r * 0.33, c.y() - r * 0.15), r * 0.1, r * 0.13);
    p.drawEllipse(QPointF(c.x() + r * 0.33, c.y() - r * 0.15), r * 0.1, r * 0.13);
    p.setPen(QPen(QColor(120, 60, 0), r * 0.1, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(c.x() - r * 0.45, c.y() - r * 0.3, r * 0.9, r * 0.8), 200 * 16, 140 * 16);
}

void rainbow(QPainter& p, QPointF c, double r, double band) {
    const std::array<QColor, 6> colours = {kRed, kOrange, kYellow, kGreen, kBlue, kPurple};
    p.setBrush(Qt::NoBrush);
    for (std::size_t i = 0; i < colours.size(); ++i) {
        double rr = r - band * static_cast<double>(i);
        p.setPen(QPen(colours[i], band, Qt::SolidLine, Qt::FlatCap));
        p.drawArc(QRectF(c.x() - rr, c.y() - rr, 2 * rr, 2 * rr), 0, 180 * 16);
    }
}

void ladybird(QPainter& p, QPointF c, double r) {
    p.setPen(QPen(QColor(40, 20, 20), 2));
    p.setBrush(QColor(30, 30, 30));
    p.drawEllipse(QPointF(c.x(), c.y() - r * 0.85), r * 0.45, r * 0.4);
    p.setBrush(kRed);
    p.drawEllipse(c, r, r * 0.9);
    p.drawLine(QPointF(c.x(), c.y() - r * 0.9), QPointF(c.x(), c.y() + r * 0.9));
    p.setBrush(QColor(30, 30, 30));
    p.setPen(Qt::NoPen);
    for (auto [dx, dy] : {std::pair{-0.45, -0.3}, {0.45, -0.3}, {-0.5, 0.35}, {0.5, 0.35}}) {
        p.drawEllipse(QPointF(c.x() + r * dx, c.y() + r * dy), r * 0.18, r * 0.18);
    }
}

void rocket(QPainter& p, QPointF c, double s) {
    p.save();
    p.translate(c);
    p.rotate(35);
    p.setPen(QPen(QColor(60, 60, 80), 2));
    p.setBrush(kOrange);
    QPainterPath flame;
    flame.moveTo(-s * 0.18, s * 0.5);
    flame.quadTo(0, s * 1.0, s * 0.18, s * 0.5);
    p.drawPath(flame);
    p.setBrush(kRed);
    QPainterPath fins;
    fins.moveTo(-s * 0.2, s * 0.1);
    fins.lineTo(-s * 0.4, s * 0.55);
    fins.lineTo(s * 0.4, s * 0.55);
    fins.lineTo(s * 0.2, s * 0.1);
    p.drawPath(fins);
    p.setBrush(QColor(235, 238, 245));
    QPainterPath hull;
    hull.moveTo(0, -s * 0.7);
    hull.cubicTo(s * 0.3, -s * 0.4, s * 0.25, s * 0.3, s * 0.2, s * 0.5);
    hull.lineTo(-s * 0.2, s * 0.5);
    hull.cubicTo(-s * 0.25, s * 0.3, -s * 0.3, -s * 0.4, 0, -s * 0.7);
    p.drawPath(hull);
    p.setBrush(kBlue);
    p.drawEllipse(QPointF(0, -s * 0.15), s * 0.12, s * 0.12);
    p.restore();
}

void snowman(QPainter& p, QPointF c, double r) {
    p.setPen(QPen(QColor(150, 180, 210), 2));
    p.setBrush(kWhite);
    p.drawEllipse(QPointF(c.x(), c.y() + r * 0.9), r, r);
    p.drawEllipse(QPointF(c.x(), c.y() - r * 0.55), r * 0.68, r * 0.68);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 40, 60));
    p.drawEllipse(QPointF(c.x() - r * 0.22, c.y() - r * 0.7), r * 0.08, r * 0.08);
    p.drawEllipse(QPointF(c.x() + r * 0.22, c.y() - r * 0.7), r * 0.08, r * 0.08);
    p.setBrush(kOrange);
    QPainterPath nose;
    nose.moveTo(c.x(), c.y() - r * 0.55);
    nose.lineTo(c.x() + r * 0.45, c.y() - r * 0.48);
    nose.lineTo(c.x(), c.y() - r * 0.42);
    p.drawPath(nose);
    p.setPen(QPen(kRed, r * 0.18, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(c.x() - r * 0.6, c.y() - r * 0.05),
               QPointF(c.x() + r * 0.6, c.y() - r * 0.05));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 40, 60));
    for (double dy : {0.5, 0.9, 1.3}) {
        p.drawEllipse(QPointF(c.x(), c.y() + r * dy), r * 0.08, r * 0.08);
    }
}

void pennant(QPainter& p, double x, double y, double w, const QColor& fill) {
    QPainterPath flag;
    flag.moveTo(x - w / 2, y);
    flag.lineTo(x + w / 2, y);
    flag.lineTo(x, y + w * 0.9);
    flag.closeSubpath();
    p.setPen(QPen(fill.darker(130), 2));
    p.setBrush(fill);
    p.drawPath(flag);
}

}  // namespace vellaro::pictures
