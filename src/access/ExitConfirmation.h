#pragma once

#include <QString>

namespace vellaro {

struct SwitchSettings;

class CdPlayer;
class ExitConfirmationPanel;
class MediaPlayerControl;
class Navigator;
class PollLoop;
class SessionRecorder;
class SpeechControl;
struct Options;
struct RunState;

// The Exit action: a No/Yes question operated by the switches, or leaving at once after a click
// on the Exit picture.
class ExitConfirmation {
  public:
    // What plays is held while the question is up: `media`, or `cd` for the music CD.
    ExitConfirmation(PollLoop& loop, RunState& state, const Options& options,
                     const SwitchSettings& switches, ExitConfirmationPanel& panel,
                     MediaPlayerControl& media, CdPlayer& cd, SpeechControl& speech,
                     Navigator& navigator, SessionRecorder& log)
        : loop_(loop),
          state_(state),
          options_(options),
          switches_(switches),
          panel_(panel),
          media_(media),
          cd_(cd),
          speech_(speech),
          navigator_(navigator),
          log_(log) {}

    // Returns with the session untouched (No), or with the main menu showing and the session over.
    void confirmExit();

  private:
    // Asks the question; true when Yes was taken.
    bool askYesNo();
    // Pauses what plays (a song or the disc); true when something was playing.
    bool holdPlay();
    void resumePlay();
    bool noShown() const;
    // The answer shown, as the session log names it.
    QString shownAnswer() const;
    void toggle();
    void sayChoice();
    void leavePlayer();

    PollLoop& loop_;
    RunState& state_;
    const Options& options_;
    const SwitchSettings& switches_;
    ExitConfirmationPanel& panel_;
    MediaPlayerControl& media_;
    CdPlayer& cd_;
    SpeechControl& speech_;
    Navigator& navigator_;
    SessionRecorder& log_;
};

}  // namespace vellaro
