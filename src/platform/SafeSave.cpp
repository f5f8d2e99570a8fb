#include "platform/SafeSave.h"

#include <sys/stat.h>
#include <QFile>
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
    // The new file is renamed over what the path leads to: through a link to a device (as root,
    // /dev/zero) that would put a file in the device's place for the whole computer.
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) == 0 && !S_ISREG(info.st_mode))
        return what + QStringLiteral(" could not be saved: it is not a file");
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
