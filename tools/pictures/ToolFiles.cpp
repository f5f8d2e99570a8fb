#include "ToolFiles.h"

#include <QSaveFile>
#include <cstdio>
#include <stdexcept>

namespace pictures {

namespace {

// A build machine has no session, so Qt's note about the missing runtime directory is noise.
void quietMessages(QtMsgType, const QMessageLogContext&, const QString& message) {
    if (!message.startsWith(QStringLiteral("QStandardPaths:"))) {
        std::fprintf(stderr, "%s\n", qPrintable(message));
    }
}

[[noreturn]] void cannotWrite(const QString& path) {
    throw std::runtime_error("cannot write " + path.toStdString());
}

}  // namespace

void useOffscreenPlatform() {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(quietMessages);
}

void save(const QImage& image, const QString& path) {
    QSaveFile file(path);
    const bool jpeg = path.endsWith(QStringLiteral(".jpg"));
    if (image.isNull() || !file.open(QIODevice::WriteOnly) ||
        !image.save(&file, jpeg ? "JPG" : "PNG", jpeg ? 95 : -1) || !file.commit()) {
        cannotWrite(path);
    }
}

void save(const QByteArray& bytes, const QString& path) {
    QSaveFile file(path);
    if (bytes.isEmpty() || !file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() ||
        !file.commit()) {
        cannotWrite(path);
    }
}

}  // namespace pictures
