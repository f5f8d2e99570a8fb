#include "sessionlog/LogReader.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include "sessionlog/LogFiles.h"

namespace vellaro {

namespace {

class SessionBuilder {
  public:
    explicit SessionBuilder(QList<LoggedSession>& out) : out_(out) {}

    void line(const QJsonObject& o) {
        const QString ev = o.value(QLatin1String("ev")).toString();
        const double t = o.value(QLatin1String("t")).toDouble();
        if (ev == QLatin1String("start")) {
            close();
            start(o, t);
            return;
        }
        if (!open_)
            return;
        s_.t1 = qMax(s_.t1, t);
        if (ev == QLatin1String("press")) {
            s_.presses.append(
                {t, text(o, "switch"), -1, true, text(o, "where"), text(o, "highlight")});
        } else if (ev == QLatin1String("release")) {
            release(o);
        } else if (ev == QLatin1String("highlight")) {
            s_.highlights.append(
                {t, text(o, "where"), o.value(QLatin1String("pos")).toInt(), text(o, "what")});
        } else if (ev == QLatin1String("choose")) {
            s_.choices.append({t, text(o, "where"), text(o, "what")});
        } else if (ev == QLatin1String("entry")) {
            s_.entries.append({t, text(o, "name"), text(o, "kind"), -1});
        } else if (ev == QLatin1String("entryEnd")) {
            if (!s_.entries.isEmpty() && s_.entries.last().played < 0)
                s_.entries.last().played = o.value(QLatin1String("played")).toDouble();
        } else if (ev == QLatin1String("say")) {
            ++s_.announcements;
        } else if (ev == QLatin1String("playlist")) {
            s_.playlists.append(text(o, "name"));
        } else if (ev == QLatin1String("end")) {
            s_.ended = true;
            close();
        }
    }

    // Ends a session that the log left open.
    void close() {
        if (!open_)
            return;
        for (LoggedEntry& e : s_.entries)
            if (e.played < 0)
                e.played = qMax(0.0, s_.t1 - e.t);
        out_.append(s_);
        open_ = false;
    }

  private:
    static QString text(const QJsonObject& o, const char* key) {
        return o.value(QLatin1String(key)).toString();
    }

    void start(const QJsonObject& o, double t) {
        s_ = LoggedSession();
        open_ = true;
        s_.t0 = s_.t1 = t;
        s_.started = QDateTime::fromString(text(o, "wall"), Qt::ISODateWithMs);
        SessionSettings& set = s_.settings;
        const auto number = [&](const char* key, int fallback) {
            return o.value(QLatin1String(key)).toInt(fallback);
        };
        set.mode = static_cast<qint16>(number("mode", set.mode));
        set.scanSeconds = static_cast<qint16>(number("scanSeconds", set.scanSeconds));
        set.latchSeconds = static_cast<qint16>(number("latchSeconds", set.latchSeconds));
        set.speech = o.value(QLatin1String("speech")).toBool(set.speech);
        set.auditoryScan = o.value(QLatin1String("auditoryScan")).toBool(set.auditoryScan);
        set.acceptMs = number("acceptMs", 0);
        set.ignoreRepeatMs = number("ignoreRepeatMs", 0);
        set.firstStepDelayMs = number("firstStepDelayMs", 0);
        set.holdGraceMs = number("holdGraceMs", 0);
    }

    void release(const QJsonObject& o) {
        const QString which = text(o, "switch");
        for (qsizetype i = s_.presses.size() - 1; i >= 0; --i) {
            LoggedPress& p = s_.presses[i];
            if (p.which == which) {
                if (p.hold < 0) {
                    p.hold = o.value(QLatin1String("hold")).toDouble();
                    p.taken = o.value(QLatin1String("taken")).toBool(true);
                }
                return;
            }
        }
    }

    QList<LoggedSession>& out_;
    LoggedSession s_;
    bool open_ = false;
};

}  // namespace

QList<LoggedSession> parseSessionLog(const QByteArray& bytes) {
    QList<LoggedSession> sessions;
    SessionBuilder builder(sessions);
    qsizetype from = 0;
    while (from < bytes.size()) {
        const qsizetype lineEnd = bytes.indexOf('\n', from);
        // The last line of a file cut short has no line feed: it is not whole.
        if (lineEnd < 0)
            break;
        const QJsonDocument doc = QJsonDocument::fromJson(bytes.sliced(from, lineEnd - from));
        if (doc.isObject())
            builder.line(doc.object());
        from = lineEnd + 1;
    }
    builder.close();
    return sessions;
}

QList<LoggedSession> readSessionLogs(const QString& folder, const QDate& first, const QDate& last) {
    QList<LoggedSession> sessions;
    for (QDate day = first; day <= last; day = day.addDays(1)) {
        QFile file(folder + QLatin1Char('/') + logFileName(day));
        if (file.open(QIODevice::ReadOnly))
            sessions.append(parseSessionLog(file.readAll()));
    }
    return sessions;
}

}  // namespace vellaro
