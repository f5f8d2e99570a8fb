// What the picture tools share besides the drawings: the platform and saving.
#pragma once

#include <QImage>
#include <QString>

namespace pictures {

// Call before the application object: drawing needs no screen, and the offscreen platform runs
// where no display is (a build machine).
void useOffscreenPlatform();

// Writes atomically; JPEG for the skins and buttons, PNG for the rest (by the file's suffix).
// Throws std::runtime_error when the file cannot be written.
void save(const QImage& image, const QString& path);
void save(const QByteArray& bytes, const QString& path);

}  // namespace pictures
