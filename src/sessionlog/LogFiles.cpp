#include "sessionlog/LogFiles.h"

#include <QDir>
#include <QFile>

namespace vellaro {

namespace {

const QString kSuffix = QStringLiteral(".jsonl");
const QString kDateFormat = QStringLiteral("yyyy-MM-dd");

QStringList logFiles(const QString& folder) {
    QStringList names;
    const QStringList all =
        QDir(folder).entryList({QStringLiteral("*") + kSuffix}, QDir::Files, QDir::Name);
    for (const QString& name : all)
        if (logFileDay(name).isValid())
            names.append(name);
    return names;
}

}  // namespace

QString logFileName(const QDate& day) {
    return day.toString(kDateFormat) + kSuffix;
}

QDate logFileDay(const QString& fileName) {
    if (fileName.size() != 10 + kSuffix.size() || !fileName.endsWith(kSuffix))
        return {};
    return QDate::fromString(fileName.left(10), kDateFormat);
}

bool logDayExpired(const QDate& day, const QDate& today) {
    return day < today.addYears(-1);
}

QList<QDate> loggedDays(const QString& folder) {
    QList<QDate> days;
    for (const QString& name : logFiles(folder))
        days.append(logFileDay(name));
    return days;
}

void removeExpiredLogs(const QString& folder, const QDate& today) {
    const QStringList names = logFiles(folder);
    // A clock set far ahead would make every day look old: ages count from the newest day
    // logged too, whichever is earlier.
    // The names sort by day, so the last is the newest.
    const QDate reference = names.isEmpty() ? today : qMin(today, logFileDay(names.last()));
    for (const QString& name : names)
        if (logDayExpired(logFileDay(name), reference))
            QFile::remove(folder + QLatin1Char('/') + name);
}

QString clearLogs(const QString& folder) {
    for (const QString& name : logFiles(folder)) {
        QFile file(folder + QLatin1Char('/') + name);
        if (!file.remove())
            return QStringLiteral("The session log could not be cleared: ") + file.errorString();
    }
    return {};
}

}  // namespace vellaro
