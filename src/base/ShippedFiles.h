// Which pictures on disk are the shipped ones, by the list the generator writes beside them
// (drawings/ShippedPictures): a file whose bytes still match is drawn again at the size it is
// shown, while a carer's own picture under the same name is scaled from its pixels.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

#include "drawings/Drawings.h"

namespace vellaro::pictures {

// The drawing of the file at `path` when `bytes` are what the generator wrote there, by the list
// in the same folder (read once per folder); null for any other picture.
const Drawing* shippedDrawing(const QString& path, const QByteArray& bytes);

// The file's picture at `devicePixels`: drawn again when it is a shipped one, else its own
// pixels scaled smoothly. Null when the file cannot be read as a picture.
QImage pictureAt(const QString& path, QSize devicePixels);

}  // namespace vellaro::pictures
