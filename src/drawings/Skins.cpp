// The eight themes. Each is a bright music player with its own colours, speakers and stickers.
#include "drawings/Skins.h"

#include <QPainterPath>
#include <QtMath>
#include <array>

#include "drawings/Motifs.h"
#include "drawings/Paint.h"
#include "drawings/SkinFrame.h"

namespace vellaro::pictures {

namespace {

// Places on the body for stickers, clear of the speakers and the display.
constexpr QPointF kTopLeft(78, 60), kTopLeftInner(196, 60), kTopRightInner(806, 60),
    kTopRight(924, 60);
constexpr QPointF kBetweenLeft(82, 318), kBetweenRight(920, 318);
constexpr QPointF kLowLeft(82, 534), kLowRight(920, 534);

// 1 Sunny day: a yellow boombox with a smiling sun.
void sunnySky(QPainter& p) {
    cloud(p, QPointF(120, 26), 110, kWhite);
    cloud(p, QPointF(880, 22), 120, kWhite);
}
void sunnyStickers(QPainter& p) {
    sun(p, kLowLeft, 34);
    star(p, kLowRight, 40, kRed, 8);
    note(p, kTopLeft + QPointF(-10, 16), 30, QColor(200, 60, 20), true);
    note(p, kTopRight + QPointF(-14, 16), 30, QColor(200, 60, 20), true);
    star(p, kTopLeftInner, 18, kWhite);
    star(p, kTopRightInner, 18, kWhite);
    note(p, kBetweenLeft + QPointF(-6, 18), 36, QColor(220, 80, 20));
    note(p, kBetweenRight + QPointF(-6, 18), 36, QColor(220, 80, 20));
}

// 2 Under the sea: waves, portholes, fish and bubbles.
void seaSky(QPainter& p) {
    for (double x : {60.0, 940.0}) {
        bubble(p, QPointF(x, 18), 10, kWhite);
    }
}
void seaStickers(QPainter& p) {
    fish(p, kLowLeft + QPointF(0, -20), 84, kOrange, false);
    fish(p, kLowRight + QPointF(0, 20), 84, kYellow, true);
    fish(p, kBetweenLeft, 56, kPink, true);
    fish(p, kBetweenRight, 56, QColor(120, 230, 120), false);
    for (QPointF c : {QPointF(50, 600), QPointF(112, 610), QPointF(890, 590), QPointF(950, 606),
                      kTopLeftInner, kTopRightInner}) {
        bubble(p, c, 12, kWhite);
    }
    bubble(p, kTopLeft, 18, kWhite);
    bubble(p, kTopRight, 18, kWhite);
}

// 3 Garden: flowers, leaves and a ladybird on a green player.
void gardenSky(QPainter& p) {
    for (double x : {40.0, 960.0}) {
        flower(p, QPointF(x, 18), 14, kWhite, kYellow);
    }
}
void gardenStickers(QPainter& p) {
    flower(p, kLowLeft, 38, kWhite, kYellow);
    flower(p, kLowRight, 38, kPink, kYellow);
    leaf(p, QPointF(40, 610), 46, -50, QColor(40, 150, 60));
    leaf(p, QPointF(962, 610), 46, -130, QColor(40, 150, 60));
    ladybird(p, kBetweenLeft, 22);
    flower(p, kBetweenRight, 26, kYellow, kOrange);
    flower(p, kTopLeft, 20, kPink, kYellow);
    flower(p, kTopRight, 20, kWhite, kYellow);
    flower(p, kTopLeftInner, 18, kYellow, kOrange);
    flower(p, kTopRightInner, 18, kPink, kYellow);
}

// 4 Space: a purple player among planets and stars.
void spaceSky(QPainter& p) {
    for (auto [x, y] : {std::pair{30.0, 14.0},
                        {180.0, 10.0},
                        {300.0, 20.0},
                        {700.0, 12.0},
                        {820.0, 20.0},
                        {975.0, 14.0}}) {
        star(p, QPointF(x, y), 7, kYellow);
    }
}
void spaceStickers(QPainter& p) {
    planet(p, kLowLeft, 32, kOrange, kYellow);
    rocket(p, kLowRight, 60);
    star(p, kBetweenLeft, 24, kYellow, 10);
    star(p, kBetweenRight, 24, kYellow, -10);
    planet(p, kTopLeft, 16, QColor(90, 200, 255), kWhite);
    planet(p, kTopRight, 16, kPink, kWhite);
    star(p, kTopLeftInner, 16, kWhite);
    star(p, kTopRightInner, 16, kWhite);
    star(p, QPointF(40, 610), 12, kYellow);
    star(p, QPointF(962, 612), 12, kYellow);
}

// 5 Candy: a pink player with hearts and lollipops.
void candySky(QPainter& p) {
    heart(p, QPointF(40, 16), 20, kWhite);
    heart(p, QPointF(962, 16), 20, kWhite);
}
void candyStickers(QPainter& p) {
    lollipop(p, kLowLeft + QPointF(0, -14), 30, kYellow, kRed);
    lollipop(p, kLowRight + QPointF(0, -14), 30, QColor(120, 220, 255), kPurple);
    heart(p, kBetweenLeft, 40, kRed);
    heart(p, kBetweenRight, 40, kWhite);
    heart(p, kTopLeft, 30, kWhite);
    heart(p, kTopRight, 30, kRed);
    heart(p, kTopLeftInner, 24, kPurple);
    heart(p, kTopRightInner, 24, kPurple);
}

// 6 Rainbow: a sky-blue player with rainbows and clouds.
void rainbowSky(QPainter& p) {
    cloud(p, QPointF(70, 24), 100, kWhite);
    cloud(p, QPointF(930, 24), 100, kWhite);
}
void rainbowStickers(QPainter& p) {
    rainbow(p, kLowLeft + QPointF(0, 30), 60, 9);
    rainbow(p, kLowRight + QPointF(0, 30), 60, 9);
    cloud(p, kLowLeft + QPointF(-30, 50), 70, kWhite);
    cloud(p, kLowRight + QPointF(30, 50), 70, kWhite);
    cloud(p, kBetweenLeft, 90, kWhite);
    cloud(p, kBetweenRight, 90, kWhite);
    rainbow(p, kTopLeft + QPointF(0, 18), 34, 5);
    rainbow(p, kTopRight + QPointF(0, 18), 34, 5);
    star(p, kTopLeftInner, 16, kYellow);
    star(p, kTopRightInner, 16, kYellow);
}

// 7 Circus: a red and yellow player with pennants and balloons.
void circusSky(QPainter& p) {
    for (int i = 0; i < 9; ++i) {
        pennant(p, 30.0 + 118.0 * i, 0, 40, i % 2 == 0 ? kYellow : kBlue);
    }
}
void circusStickers(QPainter& p) {
    balloon(p, kLowLeft + QPointF(-22, -30), 24, kBlue);
    balloon(p, kLowLeft + QPointF(24, -10), 24, kYellow);
    balloon(p, kLowRight + QPointF(-22, -10), 24, kGreen);
    balloon(p, kLowRight + QPointF(24, -30), 24, kPurple);
    star(p, kBetweenLeft, 26, kYellow, 12);
    star(p, kBetweenRight, 26, kYellow, -12);
    star(p, kTopLeft, 20, kYellow);
    star(p, kTopRight, 20, kYellow);
    star(p, kTopLeftInner, 16, kWhite);
    star(p, kTopRightInner, 16, kWhite);
}

// 8 Snow: an icy player with snowflakes and a snowman.
void snowSky(QPainter& p) {
    for (double x : {40.0, 960.0}) {
        snowflake(p, QPointF(x, 16), 12, kWhite);
    }
}
void snowStickers(QPainter& p) {
    const QColor ice(70, 140, 225);
    snowman(p, kLowLeft + QPointF(0, -6), 30);
    snowflake(p, kLowRight, 40, ice);
    snowflake(p, kBetweenLeft, 26, ice);
    snowflake(p, kBetweenRight, 26, ice);
    snowflake(p, kTopLeft, 20, ice);
    snowflake(p, kTopRight, 20, ice);
    star(p, kTopLeftInner, 16, kYellow);
    star(p, kTopRightInner, 16, kYellow);
}

const std::array<Theme, kSkinCount> kThemes = {{
    {QColor(120, 205, 255), QColor(200, 240, 255), QColor(255, 222, 70), QColor(255, 160, 30),
     QColor(240, 100, 20), QColor(255, 210, 60), QColor(26, 30, 58), SpeakerStyle::Plain,
     TopStyle::Handle, sunnySky, sunnyStickers},
    {QColor(170, 235, 255), QColor(90, 190, 240), QColor(50, 215, 190), QColor(0, 150, 150),
     QColor(250, 250, 250), QColor(255, 200, 60), QColor(12, 34, 60), SpeakerStyle::Porthole,
     TopStyle::Waves, seaSky, seaStickers},
    {QColor(200, 240, 255), QColor(230, 250, 210), QColor(150, 220, 90), QColor(60, 170, 70),
     QColor(255, 240, 120), QColor(255, 120, 170), QColor(18, 40, 28), SpeakerStyle::Petals,
     TopStyle::Rounded, gardenSky, gardenStickers},
    {QColor(40, 30, 110), QColor(80, 50, 160), QColor(175, 145, 255), QColor(125, 85, 235),
     QColor(90, 220, 255), QColor(255, 210, 60), QColor(20, 16, 52), SpeakerStyle::Ringed,
     TopStyle::Rounded, spaceSky, spaceStickers},
    {QColor(255, 225, 240), QColor(255, 200, 225), QColor(255, 160, 210), QColor(245, 90, 160),
     QColor(255, 245, 250), QColor(255, 90, 140), QColor(46, 16, 40), SpeakerStyle::Plain,
     TopStyle::Scallops, candySky, candyStickers},
    {QColor(90, 180, 255), QColor(180, 225, 255), QColor(120, 190, 255), QColor(45, 115, 235),
     QColor(255, 255, 255), QColor(255, 200, 40), QColor(16, 28, 60), SpeakerStyle::Plain,
     TopStyle::Rounded, rainbowSky, rainbowStickers},
    {QColor(255, 240, 200), QColor(255, 220, 150), QColor(255, 90, 80), QColor(200, 30, 40),
     QColor(255, 215, 40), QColor(60, 140, 255), QColor(40, 16, 20), SpeakerStyle::Plain,
     TopStyle::Flat, circusSky, circusStickers},
    {QColor(200, 230, 255), QColor(240, 250, 255), QColor(225, 242, 255), QColor(150, 200, 245),
     QColor(110, 170, 235), QColor(255, 255, 255), QColor(14, 30, 56), SpeakerStyle::Porthole,
     TopStyle::Scallops, snowSky, snowStickers},
}};

}  // namespace

void paintSkin(QPainter& p, int number) {
    paintSkin(p, kThemes.at(static_cast<std::size_t>(number - 1)));
}

}  // namespace vellaro::pictures
