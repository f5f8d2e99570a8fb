#include "platform/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QFile>
#include <cerrno>

namespace vellaro {

FileOpening openRegularFile(const QByteArray& path, QFile& file, qint64 maxBytes) {
    FileOpening opening;
    // O_NONBLOCK opens a pipe without waiting for a writer; regular files ignore it.
    const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        opening.missing = errno == ENOENT;
        opening.failure = qt_error_string(errno);
        return opening;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        opening.failure = QStringLiteral("it is not a file");
    } else if (opening.size = info.st_size; info.st_size > maxBytes) {
        opening.tooLarge = true;
        opening.failure = QStringLiteral("at %1 MB it is far larger than such a file can be")
                              .arg(QString::number(double(info.st_size) / 1e6, 'f', 1));
    } else if (file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        return opening;
    } else {
        opening.failure = file.errorString();
    }
    ::close(fd);
    return opening;
}

FileOpening openRegularFile(const QString& path, QFile& file, qint64 maxBytes) {
    return openRegularFile(QFile::encodeName(path), file, maxBytes);
}

std::optional<QByteArray> readRegularFile(const QString& path, qint64 maxBytes,
                                          FileOpening* opening) {
    QFile file;
    FileOpening opened = openRegularFile(path, file, maxBytes);
    std::optional<QByteArray> bytes;
    if (opened.failure.isEmpty()) {
        // In blocks, never more than one past the bound: the size the system gives is not
        // always the size that reads (files of /proc report 0).
        QByteArray read;
        read.reserve(qMin(file.size(), maxBytes));
        constexpr qint64 kBlockBytes = 64 * 1024;
        while (read.size() <= maxBytes) {
            const QByteArray block = file.read(qMin(kBlockBytes, maxBytes + 1 - read.size()));
            if (block.isEmpty())
                break;
            read += block;
        }
        if (file.error() != QFileDevice::NoError) {
            opened.failure = file.errorString();
        } else if (read.size() > maxBytes) {
            opened.tooLarge = true;
            opened.failure = QStringLiteral("it is far larger than such a file can be");
        } else {
            bytes = std::move(read);
        }
    }
    if (opening)
        *opening = opened;
    return bytes;
}

bool absentOrRegularFile(const QString& path, qint64 maxBytes) {
    // Read through once, so that a file reporting a false size is caught as well; the files
    // handed on this way are small.
    FileOpening opening;
    return readRegularFile(path, maxBytes, &opening) || opening.missing;
}

}  // namespace vellaro
