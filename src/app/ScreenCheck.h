#pragma once

#include <QSize>
#include <QString>
#include <optional>

namespace vellaro {

inline constexpr int kMinScreenWidth = 1000;
inline constexpr int kMinScreenHeight = 700;
inline const QString kScreenCheckTitle = QStringLiteral("Switch Accessible Vellaro");

// The message that ends the program on a screen that is too small; nothing for one that fits.
// The size is in device pixels, whatever the scale factor.
std::optional<QString> screenTooSmallMessage(QSize screenDevicePixels);

// The scale to fit for a screen's available area (logical pixels): the player's skin with its
// help line under it, the largest screen, fills it, and every other screen, scaled alike, fits
// in it.
double scaleToFit(QSizeF availableScreen);

}  // namespace vellaro
