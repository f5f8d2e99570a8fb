#include "sessionlog/LogReader.h"

#include "platform/RegularFile.h"
#include "sessionlog/FlatJson.h"
#include "sessionlog/LogFiles.h"

namespace vellaro {

namespace {

class SessionBuilder {
  public:
    explicit SessionBuilder(QList<LoggedSession>& out) : out_(out) {}

    void line(const FlatJsonObject& o) {
        const QByteArrayView ev = o.rawText("ev");
        const double t = o.number("t");
        if (ev == "start") {
            close();
            start(o, t);
            return;
        }
        if (!open_)
            return;
        s_.t1 = qMax(s_.t1, t);
        if (ev == "press") {
            s_.presses.append(
                {t, text(o, "switch"), -1, true, text(o, "where"), text(o, "highlight")});
        } else if (ev == "release") {
            release(o);
        } else if (ev == "highlight") {
            s_.highlights.append({t, text(o, "where"), int(o.number("pos")), text(o, "what")});
        } else if (ev == "choose") {
            s_.choices.append({t, text(o, "where"), text(o, "what")});
        } else if (ev == "entry") {
            s_.entries.append({t, text(o, "name"), text(o, "kind"), -1});
        } else if (ev == "entryEnd") {
            if (!s_.entries.isEmpty() && s_.entries.last().played < 0)
                s_.entries.last().played = o.number("played");
        } else if (ev == "say") {
            ++s_.announcements;
        } else if (ev == "playlist") {
            s_.playlists.append(text(o, "name"));
        } else if (ev == "end") {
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
    static QString text(const FlatJsonObject& o, const char* key) { return o.text(key); }

    void start(const FlatJsonObject& o, double t) {
        s_ = LoggedSession();
        open_ = true;
        s_.t0 = s_.t1 = t;
        s_.started = QDateTime::fromString(text(o, "wall"), Qt::ISODateWithMs);
        SessionSettings& set = s_.settings;
        const auto number = [&](const char* key, int fallback) {
            return int(o.number(key, fallback));
        };
        set.mode = static_cast<qint16>(number("mode", set.mode));
        set.scanSeconds = static_cast<qint16>(number("scanSeconds", set.scanSeconds));
        set.latchSeconds = static_cast<qint16>(number("latchSeconds", set.latchSeconds));
        set.speech = o.flag("speech", set.speech);
        set.auditoryScan = o.flag("auditoryScan", set.auditoryScan);
        set.acceptMs = number("acceptMs", 0);
        set.ignoreRepeatMs = number("ignoreRepeatMs", 0);
        set.firstStepDelayMs = number("firstStepDelayMs", 0);
        set.holdGraceMs = number("holdGraceMs", 0);
    }

    void release(const FlatJsonObject& o) {
        const QString which = text(o, "switch");
        for (qsizetype i = s_.presses.size() - 1; i >= 0; --i) {
            LoggedPress& p = s_.presses[i];
            if (p.which == which) {
                if (p.hold < 0) {
                    p.hold = o.number("hold");
                    p.taken = o.flag("taken", true);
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
    FlatJsonObject object;
    qsizetype from = 0;
    while (from < bytes.size()) {
        const qsizetype lineEnd = bytes.indexOf('\n', from);
        // The last line of a file cut short has no line feed: it is not whole.
        if (lineEnd < 0)
            break;
        if (object.parse(QByteArrayView(bytes).sliced(from, lineEnd - from)))
            builder.line(object);
        from = lineEnd + 1;
    }
    builder.close();
    return sessions;
}

QList<LoggedSession> readSessionLogs(const QString& folder, const QDate& first, const QDate& last) {
    QList<LoggedSession> sessions;
    for (QDate day = first; day <= last; day = day.addDays(1)) {
        const std::optional<QByteArray> bytes =
            readRegularFile(folder + QLatin1Char('/') + logFileName(day), kMaxLogDayBytes);
        if (bytes)
            sessions.append(parseSessionLog(*bytes));
    }
    return sessions;
}

}  // namespace vellaro
