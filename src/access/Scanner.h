#pragma once

#include <QObject>
#include <QString>
#include <QtGlobal>

#include "access/LoopContext.h"

namespace vellaro {

struct SoundSettings;

class PlayerScreen;
class PollLoop;
class SessionRecorder;
class SpeechControl;
struct Options;
struct RunState;

// The scan highlight over the transport buttons, what the pointer and clicks on the button
// pictures choose, and auditory scanning: naming the button that the highlight or the pointer
// reaches. The handlers only set the shared state, or name a button and wait for the word.
class Scanner final : public QObject {
  public:
    // Connects the player's button pictures and resume picture to the handlers below.
    Scanner(const LoopContext& context, const SoundSettings& sound, SpeechControl& speech,
            PlayerScreen& player);

    // Moves the highlight to the next shown button in code order and names it (modes 1 and 2).
    void scanNext();
    // Names a button aloud, pausing a playing song for the word, then playing on.
    void announceButton(const QString& word);
    // Names the resume picture aloud; the song stays paused.
    void announcePlay(const QString& word);

    // The events of the button pictures: `twin` is the highlighted picture of button `code`.
    void buttonClicked(qint16 code, bool twin);
    void buttonHovered(qint16 code, bool twin);
    void buttonFocused(qint16 code, bool twin);
    // The events of the resume picture on the pause screen.
    void resumeClicked();
    void resumeHovered();
    void resumeFocused();

  private:
    // Tells the session log where the highlight arrived.
    void logHighlight(qint16 code);
    enum class AfterWord { PlayOn, StayPaused };
    void announce(const QString& word, AfterWord after);
    const QString& wordOf(qint16 code) const;

    PollLoop& loop_;
    RunState& state_;
    const Options& options_;
    const SoundSettings& sound_;
    SpeechControl& speech_;
    PlayerScreen& player_;
    SessionRecorder& log_;
    MediaPlayerControl& media_;
};

}  // namespace vellaro
