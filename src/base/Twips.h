#pragma once

#include <QRect>
#include <QSizeF>
#include <cmath>

namespace vellaro {

inline constexpr double kTwipsPerPixel = 15.0;

// The screens are designed at 15 twips per pixel; scaled to fit, every twip takes this factor
// times as many logical pixels. 1, the design size at 1:1, unless set once at start-up, before
// any screen is built.
double twipScale();
void setTwipScale(double factor);

// The factor that makes `design` (in pixels at 1:1) fill `available`, keeping its proportions.
double fitScale(QSizeF available, QSizeF design);

// Logical pixels per twip, for painters that draw in twips.
inline double pixelsPerTwip() {
    return twipScale() / kTwipsPerPixel;
}

// Geometry is kept in twips; this is the one place that turns it into logical pixels.
// Halves go to the even neighbour, as every other rounding of the layout does.
inline int twipsToPixels(double twips) {
    return static_cast<int>(std::nearbyint(twips * pixelsPerTwip()));
}
inline double pixelsToTwips(int pixels) {
    return pixels / pixelsPerTwip();
}
// The twips of a picture's own pixels: its design size, whatever the scale it is shown at.
inline double pictureTwips(int pictureNativePixels) {
    return pictureNativePixels * kTwipsPerPixel;
}
// A font's design size in points, at the scale of the twips.
inline double scaledPoints(double points) {
    return points * twipScale();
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
