// Which pictures in the application directory are the shipped ones. The generator lists the
// digest of each file it writes; a file whose bytes still match is drawn again at the size it is
// shown, while a carer's own picture under the same name is scaled from its pixels.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

#include "drawings/Drawings.h"

namespace vellaro::pictures {

// A skin at the largest screen is a few MB; a larger file is no picture of ours and is not read.
inline constexpr qint64 kMaxPictureFileBytes = 64 * 1024 * 1024;

// Beside the pictures, one "<SHA-256 in hex>  <file>" line per picture, as sha256sum writes.
inline const QString kPictureSums = QStringLiteral("vellaro_pictures.sha256");

// The list's text for `files` of the folder `dir`, read from the disk; empty when one is unread.
QByteArray pictureSums(const QString& dir, const QStringList& files);

// The drawing of the file at `path` when `bytes` are what the generator wrote there, by the list
// in the same folder (read once per folder); null for any other picture.
const Drawing* shippedDrawing(const QString& path, const QByteArray& bytes);

// The file's picture at `devicePixels`: drawn again when it is a shipped one, else its own
// pixels scaled smoothly. Null when the file cannot be read as a picture.
QImage pictureAt(const QString& path, QSize devicePixels);

}  // namespace vellaro::pictures
