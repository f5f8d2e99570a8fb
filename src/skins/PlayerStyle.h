#pragma once

#include <QColor>

#include "skins/PlayerLayout.h"

class QLabel;
class QWidget;

namespace vellaro {

// The look of the player's labels and panels, shared by the player frame and the exit
// confirmation. Sizes in twips.

inline const QColor kPausedColour{0, 192, 192};
inline constexpr double kPausedWidth = 6000;
inline constexpr double kPausedHeight = 1200;
inline constexpr double kPausedMargin = 240;
// "Vellaro Paused" to the left of the resume picture.
inline constexpr TwipRect kPausedTextRect{kPausedMargin, 0, 4200, kPausedHeight};

// The song labels: white on whatever the skin shows behind them (a dark band), one line,
// centred.
void styleSongLabel(QLabel* label);

// The help line: centred light grey text on dark grey.
void styleHelpLine(QLabel* label);

// The 24-point captions of the pause banner and the exit confirmation, centred.
void styleBannerText(QLabel* label, const QColor& colour);

}  // namespace vellaro
