#pragma once

class QScreen;

namespace vellaro {

// Sets the program's one twip scale, and the buttons' growth for touch, to fit that screen:
// before any screen is built.
void scaleToFitScreen(const QScreen& screen);

}  // namespace vellaro
