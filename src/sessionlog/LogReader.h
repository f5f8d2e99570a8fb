#pragma once

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include "sessionlog/SessionRecorder.h"

namespace vellaro {

// A session as read back from the log. Stamps are the log's monotonic seconds.
struct LoggedPress {
    double t = 0;
    QString which;     // "tab", "select", "mouse", "other"
    double hold = -1;  // below 0: the log ends before the release
    bool taken = true;
    QString where;  // what was highlighted when the switch went down, if anything
    QString highlight;
};

struct LoggedHighlight {
    double t = 0;
    QString where;
    int position = 0;
    QString what;
};

struct LoggedChoice {
    double t = 0;
    QString where;
    QString what;
};

struct LoggedEntry {
    double t = 0;
    QString name;
    QString kind;
    double played = 0;  // seconds; for an entry cut off by the log's end, until that end
};

struct LoggedSession {
    QDateTime started;  // the wall clock at the start
    double t0 = 0;      // the start's stamp
    double t1 = 0;      // the end's stamp, or the last stamp of a session that was cut off
    bool ended = false;
    SessionSettings settings;
    QStringList playlists;
    QList<LoggedPress> presses;
    QList<LoggedHighlight> highlights;
    QList<LoggedChoice> choices;
    QList<LoggedEntry> entries;
    int announcements = 0;

    double seconds() const { return t1 - t0; }
    QDateTime wallAt(double t) const { return started.addMSecs(qRound64((t - t0) * 1000)); }
};

// The sessions of one day's file, in order. A line that is not whole or not understood is
// passed over; a session whose end is missing (the program was killed) ends at its last line.
QList<LoggedSession> parseSessionLog(const QByteArray& bytes);

// A day's file larger than this is no log of ours (a day of presses every second writes a few
// MB), and is not read.
inline constexpr qint64 kMaxLogDayBytes = 64 * 1024 * 1024;

// The sessions of the days from `first` to `last`, both included, oldest first; a day whose file
// is no regular file, or too large, is passed over.
QList<LoggedSession> readSessionLogs(const QString& folder, const QDate& first, const QDate& last);

}  // namespace vellaro
