#include "app/AppDirectory.h"

#include <QDir>
#include <QFileInfo>

namespace vellaro {

QString shippedDataDirectory(const QString& programDir) {
    const QString shipped = QDir::cleanPath(programDir + QStringLiteral("/../share/vellaro"));
    return QFileInfo(shipped).isDir() ? shipped : QString();
}

AppFolders applicationFolders(const QString& programDir, bool programDirWritable,
                              const std::function<QString(const char*)>& environment,
                              const QString& home) {
    const QString shipped = shippedDataDirectory(programDir);
    if (shipped.isEmpty() && programDirWritable)
        return AppFolders::portable(programDir);
    return AppFolders::installed(shipped.isEmpty() ? programDir : shipped, environment, home);
}

}  // namespace vellaro
