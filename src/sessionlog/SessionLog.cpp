#include "sessionlog/SessionLog.h"

#include "platform/Clock.h"
#include "sessionlog/LogFiles.h"
#include "sessionlog/LogLine.h"

namespace vellaro {

namespace {

QString switchName(LoggedSwitch which) {
    switch (which) {
        case LoggedSwitch::Tab:
            return QStringLiteral("tab");
        case LoggedSwitch::Select:
            return QStringLiteral("select");
        case LoggedSwitch::Mouse:
            return QStringLiteral("mouse");
        case LoggedSwitch::Other:
            break;
    }
    return QStringLiteral("other");
}

}  // namespace

SessionLog::SessionLog(const Clock& clock, WallClock wall, const QString& folder)
    : clock_(clock), wall_(std::move(wall)), folder_(folder), writer_(folder) {}

double SessionLog::now() const {
    return clock_.now();
}

void SessionLog::write(const LogLine& line) {
    writer_.append(day_, line.finish());
}

QString SessionLog::clear() {
    writer_.close();
    return clearLogs(folder_);
}

bool SessionLog::takeProblemNotice() {
    if (writer_.problem().isEmpty() || noticeTaken_)
        return false;
    noticeTaken_ = true;
    return true;
}

void SessionLog::sessionStarted(const SessionSettings& s) {
    if (!enabled_)
        return;
    if (inSession_)
        sessionEnded();
    const QDateTime wall = wall_();
    day_ = wall.date();
    removeExpiredLogs(folder_, day_);
    // The file the last session wrote may be gone since (cleared, or removed by hand).
    writer_.close();
    inSession_ = true;
    downAt_.fill(-1);
    highlightWhere_.clear();
    highlightWhat_.clear();
    entry_.clear();
    write(LogLine("start", now())
              .add("wall", wall.toOffsetFromUtc(wall.offsetFromUtc()).toString(Qt::ISODateWithMs))
              .add("mode", int(s.mode))
              .add("scanSeconds", int(s.scanSeconds))
              .add("latchSeconds", int(s.latchSeconds))
              .add("speech", s.speech)
              .add("auditoryScan", s.auditoryScan)
              .add("acceptMs", s.acceptMs)
              .add("ignoreRepeatMs", s.ignoreRepeatMs)
              .add("firstStepDelayMs", s.firstStepDelayMs)
              .add("holdGraceMs", s.holdGraceMs));
}

void SessionLog::playlistChosen(const QString& name, bool cd) {
    if (recording())
        write(LogLine("playlist", now()).add("name", name).add("cd", cd));
}

void SessionLog::switchPressed(LoggedSwitch which) {
    double& downAt = downAt_[static_cast<size_t>(which)];
    if (!recording() || downAt >= 0)
        return;
    downAt = now();
    LogLine line("press", downAt);
    line.add("switch", switchName(which));
    if (!highlightWhere_.isEmpty())
        line.add("where", highlightWhere_).add("highlight", highlightWhat_);
    write(line);
}

void SessionLog::switchReleased(LoggedSwitch which, bool taken) {
    double& downAt = downAt_[static_cast<size_t>(which)];
    if (!recording() || downAt < 0)
        return;
    const double t = now();
    write(LogLine("release", t)
              .add("switch", switchName(which))
              .addSeconds("hold", t - downAt)
              .add("taken", taken));
    downAt = -1;
}

void SessionLog::highlighted(const QString& where, int position, const QString& what) {
    if (!recording())
        return;
    highlightWhere_ = where;
    highlightWhat_ = what;
    write(LogLine("highlight", now()).add("where", where).add("pos", position).add("what", what));
}

void SessionLog::chose(const QString& where, const QString& what) {
    if (recording())
        write(LogLine("choose", now()).add("where", where).add("what", what));
}

void SessionLog::mediaStarted(const QString& entry, const QString& kind) {
    if (!recording())
        return;
    mediaEnded();
    entry_ = entry;
    playing_ = true;
    playingSince_ = now();
    played_ = 0;
    write(LogLine("entry", playingSince_).add("name", entry).add("kind", kind));
}

void SessionLog::mediaPaused() {
    if (!recording() || entry_.isEmpty() || !playing_)
        return;
    played_ += now() - playingSince_;
    playing_ = false;
}

void SessionLog::mediaResumed() {
    if (!recording() || entry_.isEmpty() || playing_)
        return;
    playing_ = true;
    playingSince_ = now();
}

void SessionLog::mediaEnded() {
    if (!recording() || entry_.isEmpty())
        return;
    mediaPaused();
    write(LogLine("entryEnd", now()).add("name", entry_).addSeconds("played", played_));
    entry_.clear();
}

void SessionLog::announced(const QString& text) {
    if (recording())
        write(LogLine("say", now()).add("text", text));
}

void SessionLog::sessionEnded() {
    if (!recording())
        return;
    mediaEnded();
    write(LogLine("end", now()));
    inSession_ = false;
}

}  // namespace vellaro
