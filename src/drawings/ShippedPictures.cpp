#include "drawings/ShippedPictures.h"

#include <QCryptographicHash>
#include <QFile>

namespace vellaro::pictures {

QByteArray pictureDigest(const QByteArray& bytes) {
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

QByteArray pictureSums(const QString& dir, const QStringList& files) {
    QByteArray text;
    for (const QString& name : files) {
        QFile file(dir + QLatin1Char('/') + name);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        text += pictureDigest(file.readAll()) + "  " + name.toUtf8() + '\n';
    }
    return text;
}

}  // namespace vellaro::pictures
