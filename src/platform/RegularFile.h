#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

class QFile;

namespace vellaro {

// Every file the program reads is opened here: without blocking, so a pipe in its place cannot
// stall the program; and only a regular file of at most `maxBytes` is taken, judged on what was
// opened (so a link swapped in between cannot lead elsewhere), so a device or a sparse file
// cannot make a read without end.
struct FileOpening {
    QString failure;        // "" when open, otherwise the reason, for a message
    bool missing = false;   // there is no such file
    bool tooLarge = false;  // a regular file larger than the format allows
    qint64 size = -1;       // the regular file's size, as the system gives it
};

// Opens `path` (the system's own bytes, or a name) for reading into `file`.
FileOpening openRegularFile(const QByteArray& path, QFile& file, qint64 maxBytes);
FileOpening openRegularFile(const QString& path, QFile& file, qint64 maxBytes);

// The whole file, when it opens as above and holds no more than `maxBytes`; a file that grows
// past the bound while it is read (or a kernel file that reports no size) is refused too.
std::optional<QByteArray> readRegularFile(const QString& path, qint64 maxBytes,
                                          FileOpening* opening = nullptr);

// For a reader that opens the file itself (QSettings): true when there is no file at `path`, or
// one that readRegularFile reads; false when the reader must not be given it.
bool absentOrRegularFile(const QString& path, qint64 maxBytes);

}  // namespace vellaro
