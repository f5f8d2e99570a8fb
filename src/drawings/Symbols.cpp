#include "drawings/Symbols.h"

#include <QPainterPath>
#include <QtMath>

namespace vellaro::pictures {

namespace {

QPainterPath triangle(double left, double right, double halfHeight, bool pointsRight) {
    QPainterPath path;
    double tip = pointsRight ? right : left, base = pointsRight ? left : right;
    path.moveTo(base, -halfHeight);
    path.lineTo(tip, 0);
    path.lineTo(base, halfHeight);
    path.closeSubpath();
    return path;
}

void fill(QPainter& p, const QPainterPath& path, const QColor& ink) {
    p.setPen(QPen(ink, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(ink);
    p.drawPath(path);
}

void replay(QPainter& p, const QColor& ink) {
    // A circle running anticlockwise, open at the top left, with the arrow head at the top
    // pointing into the gap: round again from the start.
    const double r = 14;
    p.setPen(QPen(ink, 6, Qt::SolidLine, Qt::FlatCap));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(-r, -r + 2, 2 * r, 2 * r), 150 * 16, 300 * 16);
    QPainterPath head;
    head.moveTo(-11, -r + 2);
    head.lineTo(1, -r - 8);
    head.lineTo(1, -r + 12);
    head.closeSubpath();
    fill(p, head, ink);
}

void playlist(QPainter& p, const QColor& ink) {
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    for (int i = 0; i < 3; ++i) {
        double y = -12.0 + 12.0 * i;
        p.drawEllipse(QPointF(-17, y), 3.6, 3.6);
        p.drawRoundedRect(QRectF(-10, y - 3, i == 2 ? 16 : 26, 6), 3, 3);
    }
    // A note at the end of the last line: a list of songs.
    p.drawEllipse(QPointF(13, 13), 5, 4);
    p.drawRect(QRectF(16, -4, 2.8, 17));
    QPainterPath flag;
    flag.moveTo(18.8, -4);
    flag.cubicTo(22, 0, 26, 0, 24, 6);
    flag.cubicTo(24, 2, 21, 2, 18.8, 1);
    p.drawPath(flag);
}

void palette(QPainter& p, const QColor& ink, const QColor& paper) {
    QPainterPath board;
    board.addEllipse(QRectF(-24, -17, 48, 34));
    QPainterPath thumb;
    thumb.addEllipse(QRectF(6, 3, 11, 9));
    QPainterPath notch;
    notch.addEllipse(QRectF(14, 8, 16, 14));
    board = board.subtracted(thumb).subtracted(notch);
    p.setPen(QPen(ink, 2.5));
    p.setBrush(paper);
    p.drawPath(board);
    const QColor dots[] = {QColor(235, 40, 40), QColor(255, 210, 0), QColor(40, 110, 240),
                           QColor(30, 170, 60)};
    const QPointF places[] = {QPointF(-14, -4), QPointF(-6, -10), QPointF(5, -9), QPointF(-10, 7)};
    for (int i = 0; i < 4; ++i) {
        p.setPen(QPen(QColor(40, 40, 40), 1.2));
        p.setBrush(dots[i]);
        p.drawEllipse(places[i], 5, 5);
    }
}

void door(QPainter& p, const QColor& ink) {
    // An open doorway with the door swung in, and an arrow going out through it.
    p.setPen(QPen(ink, 3.5, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(-22, -18, 22, 36));
    QPainterPath leaf;
    leaf.moveTo(-22, -18);
    leaf.lineTo(-10, -13);
    leaf.lineTo(-10, 22);
    leaf.lineTo(-22, 18);
    leaf.closeSubpath();
    fill(p, leaf, ink);
    p.setPen(QPen(ink, 6, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(-4, 0), QPointF(12, 0));
    QPainterPath head;
    head.moveTo(24, 0);
    head.lineTo(11, -10);
    head.lineTo(11, 10);
    head.closeSubpath();
    fill(p, head, ink);
}

}  // namespace

void drawSymbol(QPainter& p, Symbol symbol, const QColor& ink, const QColor& paper) {
    switch (symbol) {
        case Symbol::Pause:
            p.setPen(Qt::NoPen);
            p.setBrush(ink);
            p.drawRoundedRect(QRectF(-15, -17, 11, 34), 2.5, 2.5);
            p.drawRoundedRect(QRectF(4, -17, 11, 34), 2.5, 2.5);
            break;
        case Symbol::Play:
            fill(p, triangle(-13, 19, 18, true), ink);
            break;
        case Symbol::Skip:
            fill(p, triangle(-22, -2, 14, true), ink);
            fill(p, triangle(-2, 18, 14, true), ink);
            p.setPen(Qt::NoPen);
            p.drawRoundedRect(QRectF(18, -14, 6, 28), 1.5, 1.5);
            break;
        case Symbol::Previous:
            p.setPen(Qt::NoPen);
            p.setBrush(ink);
            p.drawRoundedRect(QRectF(-24, -14, 6, 28), 1.5, 1.5);
            fill(p, triangle(-18, 2, 14, false), ink);
            fill(p, triangle(2, 22, 14, false), ink);
            break;
        case Symbol::Replay:
            replay(p, ink);
            break;
        case Symbol::Playlist:
            playlist(p, ink);
            break;
        case Symbol::Palette:
            palette(p, ink, paper);
            break;
        case Symbol::Door:
            door(p, ink);
            break;
    }
}

}  // namespace vellaro::pictures
