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

// Positions and sizes in twips; the player measures them from the top-left corner of its skin
// picture.
struct TwipPoint {
    double left = 0;
    double top = 0;
    friend bool operator==(const TwipPoint&, const TwipPoint&) = default;
};

struct TwipRect {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
    friend bool operator==(const TwipRect&, const TwipRect&) = default;
};

// Where a panel's left (or top) edge goes to centre it in its container, both in twips.
inline double centredOffset(double containerSize, double panelSize) {
    return (containerSize - panelSize) / 2;
}

}  // namespace vellaro
