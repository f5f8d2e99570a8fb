#include "drawings/Buttons.h"

#include <QLinearGradient>
#include <QPainterPath>

#include "drawings/Paint.h"
#include "drawings/Symbols.h"

namespace vellaro::pictures {

namespace {

// The dark of the skins' displays, behind the rounded corners of every button.
const QColor kCorner(16, 20, 40);
// The teal of the pause banner, behind the corners of its play picture.
const QColor kBannerTeal(0, 192, 192);
// The highlight: a thick sun-yellow frame around a pale face.
const QColor kFrame(255, 222, 0);
const QColor kPaleFace(255, 252, 232);
constexpr double kFrameWidth = 7;

struct Button {
    const char* name;  // the file name is metro_<name>_button[_active].jpg
    Symbol symbol;
    QColor colour;  // deep enough that the symbol, white, stands out and the highlight differs
};

// Each button has a colour of its own as well as its symbol, so a child can learn either.
const Button kButtons[] = {
    {"pause", Symbol::Pause, QColor(36, 88, 200)},
    {"skip", Symbol::Skip, QColor(26, 125, 52)},
    {"rewind", Symbol::Replay, QColor(190, 78, 6)},
    {"previous", Symbol::Previous, QColor(122, 60, 208)},
    {"playlist", Symbol::Playlist, QColor(15, 128, 128)},
    {"skins", Symbol::Palette, QColor(200, 52, 127)},
    {"exit", Symbol::Door, QColor(200, 48, 42)},
};

const QRectF kTile(1.5, 1.5, kButtonWidth - 3, kButtonHeight - 3);

void paintNormal(QPainter& p, const Button& b, const QColor& corner) {
    p.fillRect(QRectF(0, 0, kButtonWidth, kButtonHeight), corner);
    QLinearGradient face(0, 0, 0, kButtonHeight);
    face.setColorAt(0, b.colour.lighter(115));
    face.setColorAt(1, b.colour.darker(115));
    p.setPen(QPen(b.colour.darker(160), 2));
    p.setBrush(face);
    p.drawRoundedRect(kTile, 11, 11);
    p.translate(kButtonWidth / 2.0, kButtonHeight / 2.0);
    // A soft shadow lifts the white symbol off the colour.
    p.save();
    p.translate(1.5, 1.5);
    drawSymbol(p, b.symbol, QColor(0, 0, 0, 90), QColor(0, 0, 0, 90));
    p.restore();
    drawSymbol(p, b.symbol, Qt::white, Qt::white);
}

void paintHighlighted(QPainter& p, const Button& b, const QColor& corner) {
    p.fillRect(QRectF(0, 0, kButtonWidth, kButtonHeight), corner);
    p.setPen(Qt::NoPen);
    p.setBrush(kFrame);
    p.drawRoundedRect(kTile, 11, 11);
    p.setPen(QPen(b.colour.darker(130), 2));
    p.setBrush(kPaleFace);
    p.drawRoundedRect(kTile.adjusted(kFrameWidth, kFrameWidth, -kFrameWidth, -kFrameWidth), 6, 6);
    p.translate(kButtonWidth / 2.0, kButtonHeight / 2.0);
    p.scale(0.86, 0.86);  // the frame takes room; the symbol stays whole
    drawSymbol(p, b.symbol, b.colour.darker(115), Qt::white);
}

QString fileOf(const char* name, bool active) {
    return QStringLiteral("metro_%1_button%2.jpg")
        .arg(QLatin1String(name), active ? QStringLiteral("_active") : QString());
}

}  // namespace

std::vector<ButtonPicture> buttonPictures() {
    std::vector<ButtonPicture> out;
    for (const auto& b : kButtons) {
        out.push_back({fileOf(b.name, false), [b](QPainter& p) { paintNormal(p, b, kCorner); }});
        out.push_back(
            {fileOf(b.name, true), [b](QPainter& p) { paintHighlighted(p, b, kCorner); }});
    }
    const Button play{"play", Symbol::Play, QColor(26, 125, 52)};
    out.push_back(
        {fileOf("play", false), [play](QPainter& p) { paintNormal(p, play, kBannerTeal); }});
    return out;
}

}  // namespace vellaro::pictures
