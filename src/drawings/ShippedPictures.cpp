#include "drawings/ShippedPictures.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QHash>

namespace vellaro::pictures {

namespace {

using Sums = QHash<QString, QByteArray>;  // file name -> digest in hex

QByteArray digest(const QByteArray& bytes) {
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

Sums readSums(const QString& dir) {
    Sums sums;
    QFile file(dir + QLatin1Char('/') + kPictureSums);
    if (!file.open(QIODevice::ReadOnly))
        return sums;
    while (!file.atEnd()) {
        const QByteArray line = file.readLine().trimmed();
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

QByteArray pictureSums(const QString& dir, const QStringList& files) {
    QByteArray text;
    for (const QString& name : files) {
        QFile file(dir + QLatin1Char('/') + name);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        text += digest(file.readAll()) + "  " + name.toUtf8() + '\n';
    }
    return text;
}

const Drawing* shippedDrawing(const QString& path, const QByteArray& bytes) {
    const QFileInfo info(path);
    const QByteArray listed = sumsOf(info.absolutePath()).value(info.fileName());
    if (listed.isEmpty() || listed != digest(bytes))
        return nullptr;
    return findDrawing(info.fileName());
}

QImage pictureAt(const QString& path, QSize devicePixels) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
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
