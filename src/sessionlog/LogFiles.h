#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

namespace vellaro {

// One file a day, named by the day.
QString logFileName(const QDate& day);
// The day a log file is for; invalid for a file the log did not name.
QDate logFileDay(const QString& fileName);

// The days that are kept: a file is removed once its day is more than a year before `today`.
bool logDayExpired(const QDate& day, const QDate& today);

// The days that have a log file, oldest first.
QList<QDate> loggedDays(const QString& folder);
// Removes the files whose day has expired, by `today` and by the newest day logged, whichever
// is earlier, so a clock set wrong never removes history. Files that are not the log's stay.
void removeExpiredLogs(const QString& folder, const QDate& today);
// Removes every file of the log. Returns "" when done, otherwise why not.
QString clearLogs(const QString& folder);

}  // namespace vellaro
