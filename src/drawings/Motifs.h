// The stickers of the skins and the logo's notes: simple, bold shapes with no fine detail.
#pragma once

#include <QColor>
#include <QPainter>
#include <QPointF>

namespace vellaro::pictures {

// The bright colours of the stickers.
extern const QColor kYellow, kOrange, kRed, kPink, kPurple, kBlue, kGreen, kWhite;

void star(QPainter& p, QPointF centre, double radius, const QColor& fill, double turn = 0);
void note(QPainter& p, QPointF at, double size, const QColor& colour, bool pair = false);
void heart(QPainter& p, QPointF centre, double size, const QColor& fill);
void flower(QPainter& p, QPointF centre, double radius, const QColor& petals, const QColor& heart);
void cloud(QPainter& p, QPointF centre, double width, const QColor& fill);
void bubble(QPainter& p, QPointF centre, double radius, const QColor& rim);
void snowflake(QPainter& p, QPointF centre, double radius, const QColor& colour);
void balloon(QPainter& p, QPointF centre, double radius, const QColor& fill);
void lollipop(QPainter& p, QPointF centre, double radius, const QColor& a, const QColor& b);
void fish(QPainter& p, QPointF centre, double length, const QColor& fill, bool facingLeft);
void planet(QPainter& p, QPointF centre, double radius, const QColor& fill, const QColor& ring);
void leaf(QPainter& p, QPointF base, double length, double angle, const QColor& fill);

void sun(QPainter& p, QPointF centre, double radius);
void rainbow(QPainter& p, QPointF centre, double radius, double band);
void ladybird(QPainter& p, QPointF centre, double radius);
void rocket(QPainter& p, QPointF centre, double size);
void snowman(QPainter& p, QPointF centre, double radius);
void pennant(QPainter& p, double x, double y, double width, const QColor& fill);

}  // namespace vellaro::pictures
