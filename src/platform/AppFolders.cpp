#include "platform/AppFolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace vellaro {

namespace {

const QString kConfigFileName = QStringLiteral("vellaro.conf");

// $VARIABLE/vellaro, or HOME/fallback/vellaro when it is unset; a relative path is invalid by
// the base-directory rules and is ignored too.
QString xdgFolder(const std::function<QString(const char*)>& environment, const char* variable,
                  const QString& home, const QString& fallback) {
    const QString set = environment(variable);
    const QString base = (!set.isEmpty() && QDir::isAbsolutePath(set)) ? set : home + fallback;
    return QDir::cleanPath(base + QStringLiteral("/vellaro"));
}

}  // namespace

AppFolders AppFolders::portable(const QString& folder) {
    return {folder, folder, folder, folder, folder + QStringLiteral("/logs"), folder};
}

AppFolders AppFolders::installed(const QString& shipped,
                                 const std::function<QString(const char*)>& environment,
                                 const QString& home) {
    const QString state =
        xdgFolder(environment, "XDG_STATE_HOME", home, QStringLiteral("/.local/state"));
    return {xdgFolder(environment, "XDG_DATA_HOME", home, QStringLiteral("/.local/share")),
            shipped,
            xdgFolder(environment, "XDG_CONFIG_HOME", home, QStringLiteral("/.config")),
            state,
            state + QStringLiteral("/logs"),
            xdgFolder(environment, "XDG_CACHE_HOME", home, QStringLiteral("/.cache"))};
}

QString AppFolders::folderOf(const QString& fileName) const {
    return QFileInfo::exists(data + u'/' + fileName) ? data : shipped;
}

QString AppFolders::find(const QString& fileName) const {
    return folderOf(fileName) + u'/' + fileName;
}

QString AppFolders::configFileToRead() const {
    const QString own = config + u'/' + kConfigFileName;
    return QFileInfo::exists(own) ? own : shipped + u'/' + kConfigFileName;
}

QString AppFolders::configFileToWrite() const {
    const QString own = config + u'/' + kConfigFileName;
    const QString shippedFile = shipped + u'/' + kConfigFileName;
    if (QFileInfo::exists(own) || !QFileInfo::exists(shippedFile))
        return own;
    // QFile::copy writes a temporary file and renames it, so a cut copy leaves no half file.
    if (!QDir().mkpath(config) || !QFile::copy(shippedFile, own))
        return {};
    QFile::setPermissions(
        own, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    return own;
}

bool AppFolders::make() const {
    bool made = true;
    for (const QString& folder : {data, config, state, cache})
        made = QDir().mkpath(folder) && made;
    return made;
}

}  // namespace vellaro
