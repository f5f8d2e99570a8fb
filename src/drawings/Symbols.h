// The symbols on the buttons, drawn into a box centred on the origin about 40 pixels high.
#pragma once

#include <QColor>
#include <QPainter>

namespace vellaro::pictures {

enum class Symbol { Pause, Skip, Replay, Previous, Playlist, Palette, Door, Play };

void drawSymbol(QPainter& p, Symbol symbol, const QColor& ink, const QColor& paper);

}  // namespace vellaro::pictures
