#pragma once

#include <QString>
#include <QtGlobal>

namespace vellaro {

// The switches as the log names them: the tab switch (Space), the select switch (Enter), a
// mouse or touch press anywhere in the window, and any other key.
enum class LoggedSwitch { Tab, Select, Mouse, Other };

// The settings a session runs with, as the log records them at its start; the switch filters'
// times are vellaro.conf's.
struct SessionSettings {
    qint16 mode = 1;  // AccessMode, 1..5
    qint16 scanSeconds = 3;
    qint16 latchSeconds = 10;
    bool speech = true;
    bool auditoryScan = true;
    int acceptMs = 0;
    int ignoreRepeatMs = 0;
    int firstStepDelayMs = 0;
    int holdGraceMs = 0;
};

// What the play session, the picker, the switches and the media tell the session log. Every
// call is cheap and never fails: a log that cannot write drops what it is told.
class SessionRecorder {
  public:
    virtual ~SessionRecorder() = default;

    virtual void sessionStarted(const SessionSettings& settings) = 0;
    // The playlist (or the music CD, under the name the picker shows) that the session plays.
    virtual void playlistChosen(const QString& name, bool cd) = 0;
    virtual void switchPressed(LoggedSwitch which) = 0;
    // `taken`: the switch handling counted the press (an ignored one changed nothing).
    virtual void switchReleased(LoggedSwitch which, bool taken) = 0;
    // The highlight arrived at `what`, the `position`-th item of its scan order on `where`
    // ("player", "picker", "exit").
    virtual void highlighted(const QString& where, int position, const QString& what) = 0;
    // A choice was run: a button's action, a playlist, an answer, the end of a pause.
    virtual void chose(const QString& where, const QString& what) = 0;
    // The media of an entry: `entry` is its file name, never its folder.
    virtual void mediaStarted(const QString& entry, const QString& kind) = 0;
    virtual void mediaPaused() = 0;
    virtual void mediaResumed() = 0;
    virtual void mediaEnded() = 0;
    virtual void announced(const QString& text) = 0;
    virtual void sessionEnded() = 0;
};

}  // namespace vellaro
