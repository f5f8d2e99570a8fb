#include "app/AppDirectory.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "settings/AppConfig.h"
#include "settings/OptionsFile.h"

namespace vellaro {

QString userDataDirectory(const QString& xdgDataHome, const QString& home) {
    // A relative XDG path is invalid by the base-directory rules and is ignored.
    QString base = (!xdgDataHome.isEmpty() && QDir::isAbsolutePath(xdgDataHome))
                       ? xdgDataHome
                       : home + QStringLiteral("/.local/share");
    return QDir::cleanPath(base + QStringLiteral("/vellaro"));
}

bool seedDirectory(const QString& from, const QString& to, const QStringList& skipFileNames) {
    if (!QDir().mkpath(to))
        return false;
    const auto entries = QDir(from).entryInfoList(QDir::Files | QDir::NoDotAndDotDot);
    for (const QFileInfo& f : entries) {
        if (skipFileNames.contains(f.fileName()))
            continue;
        QString target = to + QLatin1Char('/') + f.fileName();
        if (!QFileInfo::exists(target))
            QFile::copy(f.absoluteFilePath(), target);
    }
    return true;
}

QString shippedDataDirectory(const QString& programDir) {
    const QString shipped = QDir::cleanPath(programDir + QStringLiteral("/../share/vellaro"));
    return QFileInfo(shipped).isDir() ? shipped : QString();
}

QString applicationDirectory(const QString& programDir, const QString& programFileName,
                             bool programDirWritable, const QString& xdgDataHome,
                             const QString& home) {
    const QString shipped = shippedDataDirectory(programDir);
    if (shipped.isEmpty() && programDirWritable)
        return programDir;
    QString data = userDataDirectory(xdgDataHome, home);
    QStringList skipped{programFileName};
    if (QFileInfo::exists(optionsFilePath(data)))
        skipped.append(AppConfig::fileName());
    seedDirectory(shipped.isEmpty() ? programDir : shipped, data, skipped);
    return data;
}

}  // namespace vellaro
