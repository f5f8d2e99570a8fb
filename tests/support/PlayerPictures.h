#pragma once

#include <QColor>
#include <QSize>
#include <QString>

namespace vellaro::test {

// Pixel sizes of the shipped pictures.
inline constexpr QSize kSkinPicturePixels{1002, 640};
inline constexpr QSize kButtonPicturePixels{89, 54};
inline constexpr QSize kExitPicturePixels{400, 200};

// Writes a picture of one colour; the format follows the file's suffix.
void writePicture(const QString& path, QSize pixels, const QColor& colour);

// The player's pictures at the shipped sizes in `appDir`: the eight skins, the nineteen button
// pictures and the two exit pictures, each of its own colour.
void writePlayerPictures(const QString& appDir);

}  // namespace vellaro::test
