// Shared helpers of the drawings: fonts and the painter's settings.
#pragma once

#include <QFont>
#include <QPainter>

namespace vellaro::pictures {

// Loads the Liberation Sans faces from the system once, so text never depends on font
// matching. False when they are missing (fonts-liberation2).
bool loadFonts();
QFont sans(int pixelSize, bool bold = true);

// Antialiased painting, as every drawing is made.
void prepare(QPainter& p);

}  // namespace vellaro::pictures
