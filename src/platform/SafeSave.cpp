#include "platform/SafeSave.h"

#include <QSaveFile>

namespace vellaro {

namespace {

// Unbuffered, so a short write shows here: a buffered QSaveFile commits a file cut short by a
// full disk and reports success. The write after a short one returns the system's reason.
bool writeAll(QSaveFile& file, const QByteArray& bytes) {
    qint64 done = 0;
    while (done < bytes.size()) {
        const qint64 written = file.write(bytes.constData() + done, bytes.size() - done);
        if (written <= 0)
            return false;
        done += written;
    }
    return true;
}

}  // namespace

QString saveFileSafely(const QString& path, const QByteArray& bytes, const QString& what) {
    QSaveFile file(path);
    // No direct-write fallback: writing in place is exactly what would lose the old file.
    file.setDirectWriteFallback(false);
    // commit() syncs and renames; without it the temporary file is removed and the old one kept.
    if (file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && writeAll(file, bytes) &&
        file.commit()) {
        return {};
    }
    return what + QStringLiteral(" could not be saved: ") + file.errorString();
}

}  // namespace vellaro
