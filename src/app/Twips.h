#pragma once

#include <QRect>
#include <cmath>

namespace vellaro {

inline constexpr double kTwipsPerPixel = 15.0;

// Geometry is kept in twips; this is the one place that turns it into logical pixels.
// Halves go to the even neighbour, as every other rounding of the layout does.
inline int twipsToPixels(double twips) {
    return static_cast<int>(std::nearbyint(twips / kTwipsPerPixel));
}
inline double pixelsToTwips(int pixels) {
    return pixels * kTwipsPerPixel;
}

inline QRect twipsRect(double left, double top, double width, double height) {
    return {twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height)};
}

// Where a panel's left (or top) edge goes to centre it in its container, both in twips.
inline double centredOffset(double containerSize, double panelSize) {
    return (containerSize - panelSize) / 2;
}

}  // namespace vellaro
