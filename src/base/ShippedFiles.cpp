#include "base/ShippedFiles.h"

#include <QFileInfo>
#include <QHash>

#include "drawings/ShippedPictures.h"
#include "platform/RegularFile.h"

namespace vellaro::pictures {

namespace {

using Sums = QHash<QString, QByteArray>;  // file name -> digest in hex

Sums readSums(const QString& dir) {
    Sums sums;
    // A few dozen lines of a digest and a short name.
    constexpr qint64 kMaxSumsBytes = 64 * 1024;
    const std::optional<QByteArray> bytes =
        readRegularFile(dir + QLatin1Char('/') + kPictureSums, kMaxSumsBytes);
    if (!bytes)
        return sums;
    for (const QByteArray& read : bytes->split('\n')) {
        const QByteArray line = read.trimmed();
        const qsizetype gap = line.indexOf("  ");
        if (gap > 0)
            sums.insert(QString::fromUtf8(line.mid(gap + 2)), line.left(gap));
    }
    return sums;
}

const Sums& sumsOf(const QString& dir) {
    static QHash<QString, Sums> folders;
    auto found = folders.constFind(dir);
    if (found == folders.constEnd())
        found = folders.insert(dir, readSums(dir));
    return *found;
}

}  // namespace

const Drawing* shippedDrawing(const QString& path, const QByteArray& bytes) {
    const QFileInfo info(path);
    const QByteArray listed = sumsOf(info.absolutePath()).value(info.fileName());
    if (listed.isEmpty() || listed != pictureDigest(bytes))
        return nullptr;
    return findDrawing(info.fileName());
}

QImage pictureAt(const QString& path, QSize devicePixels) {
    const std::optional<QByteArray> read = readRegularFile(path, kMaxPictureFileBytes);
    if (!read)
        return {};
    const QByteArray& bytes = *read;
    // At the file's own size the file is the picture, drawn or not.
    const QImage own = QImage::fromData(bytes);
    if (own.isNull() || own.size() == devicePixels)
        return own;
    if (const Drawing* drawing = shippedDrawing(path, bytes)) {
        QImage drawn = draw(*drawing, devicePixels);
        if (!drawn.isNull())
            return drawn;
    }
    return own.scaled(devicePixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

}  // namespace vellaro::pictures
