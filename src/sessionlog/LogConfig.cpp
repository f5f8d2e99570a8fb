#include "sessionlog/LogConfig.h"

#include <QSettings>

#include "platform/RegularFile.h"
#include "sessionlog/SessionLog.h"

namespace vellaro {

namespace {

const QString kKey = QStringLiteral("log/Enabled");

}  // namespace

bool confFileUsable(const QString& path) {
    return absentOrRegularFile(path, kMaxConfFileBytes);
}

bool readLogEnabled(const AppFolders& folders) {
    const QString path = folders.configFileToRead();
    if (!confFileUsable(path))
        return true;
    const QSettings file(path, QSettings::IniFormat);
    const QString text = file.value(kKey).toString().trimmed().toLower();
    return !(text == QLatin1String("0") || text == QLatin1String("false"));
}

bool saveLogEnabled(const AppFolders& folders, bool enabled) {
    const QString path = folders.configFileToWrite();
    if (path.isEmpty() || !confFileUsable(path))
        return false;
    QSettings file(path, QSettings::IniFormat);
    file.setValue(kKey, enabled ? 1 : 0);
    file.sync();
    return file.status() == QSettings::NoError;
}

bool LogSetting::logEnabled() const {
    return log_.enabled();
}

void LogSetting::setLogEnabled(bool enabled) {
    log_.setEnabled(enabled);
    saveLogEnabled(folders_, enabled);
}

QString LogSetting::clearLog() {
    return log_.clear();
}

QString LogSetting::logProblem() const {
    return log_.problem();
}

}  // namespace vellaro
