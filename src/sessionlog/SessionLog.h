#pragma once

#include <QDate>
#include <QDateTime>
#include <array>
#include <functional>

#include "sessionlog/LogWriter.h"
#include "sessionlog/SessionRecorder.h"

namespace vellaro {

class Clock;

// The session log: each call made during a play session becomes one line of the day's file,
// stamped with the loop's monotonic clock; the session's first line holds the wall-clock time
// of its start. A session stays in the file of the day it started on. Calls outside a session
// (the carer's screens, the start-up sound) write nothing.
class SessionLog final : public SessionRecorder {
  public:
    using WallClock = std::function<QDateTime()>;
    SessionLog(const Clock& clock, WallClock wall, const QString& folder);

    // While off, every call is ignored; the carer turns it off and on between sessions.
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool enabled() const { return enabled_; }

    // Removes every day of the log; the next session starts a new file. "" when done,
    // otherwise why not.
    QString clear();

    // Why the log stopped writing, or "".
    QString problem() const { return writer_.problem(); }
    // True the first time it is asked after the log stopped writing, so the carer is told once.
    bool takeProblemNotice();

    void sessionStarted(const SessionSettings& settings) override;
    void playlistChosen(const QString& name, bool cd) override;
    void switchPressed(LoggedSwitch which) override;
    void switchReleased(LoggedSwitch which, bool taken) override;
    void highlighted(const QString& where, int position, const QString& what) override;
    void chose(const QString& where, const QString& what) override;
    void mediaStarted(const QString& entry, const QString& kind) override;
    void mediaPaused() override;
    void mediaResumed() override;
    void mediaEnded() override;
    void announced(const QString& text) override;
    void sessionEnded() override;

  private:
    bool recording() const { return enabled_ && inSession_; }
    double now() const;
    void write(const class LogLine& line);

    const Clock& clock_;
    WallClock wall_;
    QString folder_;
    LogWriter writer_;
    bool enabled_ = true;
    bool inSession_ = false;
    bool noticeTaken_ = false;
    QDate day_;

    // When each switch went down, below 0 while it is up: a press counts once however often
    // the window system shows it, and its hold is the time to its release.
    std::array<double, 4> downAt_{-1, -1, -1, -1};
    QString highlightWhere_;
    QString highlightWhat_;

    // The entry whose media plays, and how long it has played, pauses left out.
    QString entry_;
    bool playing_ = false;
    double playingSince_ = 0;
    double played_ = 0;
};

}  // namespace vellaro
