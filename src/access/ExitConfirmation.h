#pragma once

#include <QString>

#include "access/LoopContext.h"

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
    // What plays is held while the question is up: the context's media, or `cd` for the music
    // CD.
    ExitConfirmation(const LoopContext& context, ExitConfirmationPanel& panel, CdPlayer& cd,
                     SpeechControl& speech, Navigator& navigator)
        : loop_(context.loop),
          state_(context.state),
          options_(context.options),
          switches_(context.switches),
          panel_(panel),
          media_(context.media),
          cd_(cd),
          speech_(speech),
          navigator_(navigator),
          log_(context.log) {}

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
