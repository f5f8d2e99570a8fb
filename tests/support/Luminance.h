// Relative luminance and contrast as the accessibility guidelines define them.
#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <algorithm>
#include <cmath>
#include <functional>

inline double luminanceOf(QRgb rgb) {
    auto linear = [](int v) {
        double c = v / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(rgb)) + 0.7152 * linear(qGreen(rgb)) + 0.0722 * linear(qBlue(rgb));
}

inline double contrastOf(double a, double b) {
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// Mean luminance of the pixels of `image` for which `take(x, y)` holds.
inline double meanLuminance(const QImage& image, const std::function<bool(int, int)>& take) {
    double sum = 0;
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (take(x, y)) {
                sum += luminanceOf(image.pixel(x, y));
                ++count;
            }
        }
    }
    return count > 0 ? sum / count : 0;
}
