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

// The digest of a picture's bytes as the list gives it: SHA-256 in hex.
QByteArray pictureDigest(const QByteArray& bytes);

// The list's text for `files` of the folder `dir`, read from the disk by the generator that has
// just written them; empty when one is unread. The program reads the list (base/ShippedFiles).
QByteArray pictureSums(const QString& dir, const QStringList& files);

}  // namespace vellaro::pictures
