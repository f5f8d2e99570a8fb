#include "sessionlog/LogConfig.h"

#include <QSettings>

#include "platform/RegularFile.h"
#include "sessionlog/SessionLog.h"

namespace vellaro {

namespace {

const QString kKey = QStringLiteral("log/Enabled");

QString confPath(const QString& appDir) {
    return appDir + QStringLiteral("/vellaro.conf");
}

}  // namespace

bool confFileUsable(const QString& path) {
    return absentOrRegularFile(path, kMaxConfFileBytes);
}

bool readLogEnabled(const QString& appDir) {
    if (!confFileUsable(confPath(appDir)))
        return true;
    const QSettings file(confPath(appDir), QSettings::IniFormat);
    const QString text = file.value(kKey).toString().trimmed().toLower();
    return !(text == QLatin1String("0") || text == QLatin1String("false"));
}

bool saveLogEnabled(const QString& appDir, bool enabled) {
    if (!confFileUsable(confPath(appDir)))
        return false;
    QSettings file(confPath(appDir), QSettings::IniFormat);
    file.setValue(kKey, enabled ? 1 : 0);
    file.sync();
    return file.status() == QSettings::NoError;
}

bool LogSetting::logEnabled() const {
    return log_.enabled();
}

void LogSetting::setLogEnabled(bool enabled) {
    log_.setEnabled(enabled);
    saveLogEnabled(appDir_, enabled);
}

QString LogSetting::logProblem() const {
    return log_.problem();
}

}  // namespace vellaro
