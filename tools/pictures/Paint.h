// Shared helpers of the picture tools: the platform, fonts, canvases and saving.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QString>

namespace pictures {

// Call before the application object: drawing needs no screen, and the offscreen platform runs
// where no display is (a build machine).
void useOffscreenPlatform();

// Loads the Liberation Sans faces from the system, so text never depends on font matching.
// Returns false when they are missing.
bool loadFonts();
QFont sans(int pixelSize, bool bold = true);

// A picture of the given size, filled, with antialiased painting ready.
QImage canvas(int width, int height, const QColor& fill);
void prepare(QPainter& p);

// Writes atomically; JPEG for the skins and buttons, PNG for the rest (by the file's suffix).
void save(const QImage& image, const QString& path);

}  // namespace pictures
