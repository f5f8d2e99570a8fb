#include "access/Scanner.h"

#include "access/ScanOrder.h"
#include "base/RunState.h"
#include "media/MediaEngine.h"
#include "media/MediaPlayerControl.h"
#include "platform/PollLoop.h"
#include "sessionlog/LogLine.h"
#include "sessionlog/SessionRecorder.h"
#include "settings/AppConfig.h"
#include "settings/Options.h"
#include "skins/Buttons.h"
#include "skins/PlayerScreen.h"
#include "speech/Announcement.h"
#include "speech/SpeechControl.h"

namespace vellaro {

namespace {
// The shortest time a named button holds the song, so the word is heard over silence.
constexpr double kWordSeconds = 1.0;
}  // namespace

Scanner::Scanner(const LoopContext& context, const SoundSettings& sound, SpeechControl& speech,
                 PlayerScreen& player)
    : loop_(context.loop),
      state_(context.state),
      options_(context.options),
      sound_(sound),
      speech_(speech),
      player_(player),
      log_(context.log),
      media_(context.media) {
    connect(&player, &PlayerScreen::buttonClicked, this,
            [this](int code, bool twin) { buttonClicked(static_cast<qint16>(code), twin); });
    connect(&player, &PlayerScreen::buttonHovered, this,
            [this](int code, bool twin) { buttonHovered(static_cast<qint16>(code), twin); });
    connect(&player, &PlayerScreen::buttonFocused, this,
            [this](int code, bool twin) { buttonFocused(static_cast<qint16>(code), twin); });
    connect(&player, &PlayerScreen::resumeClicked, this, [this] { resumeClicked(); });
    connect(&player, &PlayerScreen::resumeHovered, this, [this] { resumeHovered(); });
    connect(&player, &PlayerScreen::resumeFocused, this, [this] { resumeFocused(); });
}

const QString& Scanner::wordOf(qint16 code) const {
    return options_.LangText[buttonInfo(code).word];
}

void Scanner::scanNext() {
    const Options& options = options_;
    if (!scanMovesHighlight(options.AccessMode))
        return;
    RunState& s = state_;
    do {
        player_.showButtons();
        s.ActionCode = nextScanCode(s.ActionCode, options.ControlBut);
        player_.normalPicture(s.ActionCode)->hide();
        player_.twinPicture(s.ActionCode)->show();
        player_.twinPicture(s.ActionCode)->reportHighlight();
        logHighlight(s.ActionCode);
        // This step answers the tab press, so the word is not cut short by the press that asked
        // for it. A fresh press during the word cuts it and moves on: each press is one step.
        if (options.AccessMode == AccessMode::StepScan)
            s.SwitchTab = false;
        announceButton(wordOf(s.ActionCode));
    } while (options.AccessMode == AccessMode::StepScan && s.SwitchTab);
}

void Scanner::announceButton(const QString& word) {
    const Options& o = options_;
    if (announcesButton(o.AccessMode, o.AuditScan, state_.QuietScan))
        announce(word, AfterWord::PlayOn);
}

void Scanner::announcePlay(const QString& word) {
    const Options& o = options_;
    if (announcesResume(o.AccessMode, o.AuditScan, state_.QuietScan))
        announce(word, AfterWord::StayPaused);
}

void Scanner::announce(const QString& word, AfterWord after) {
    // The new highlight is painted first: pausing the song and starting the word each take
    // the GUI thread milliseconds.
    loop_.yield();
    MediaPlayerControl& mp = media_;
    // Only a song that this word paused plays on: one paused by the pause screen stays paused.
    // The carer may have the song go on under the word instead, lowered.
    const bool playing = mp.playState() == kPlayStatePlaying;
    const bool ducked = playing && after == AfterWord::PlayOn && sound_.DuckUnderSpeech;
    const bool pausedHere = playing && !ducked;
    if (ducked)
        mp.duck(true);
    if (pausedHere)
        mp.pause();
    SpeechControl& speech = speech_;
    speech.stopSpeech();
    speech.speakText(word);

    const RunState& s = state_;
    const double start = loop_.now();
    for (;;) {
        // The word's shortest hold, then the longest, are the times this wait has due.
        const bool shortest = loop_.now() - start <= kWordSeconds;
        loop_.waitForEvent(start + (shortest ? kWordSeconds : kLongestAnnouncementSeconds));
        if (s.SwitchSelect || s.SwitchTab)
            break;
        const double spoken = loop_.now() - start;
        if (spoken > kWordSeconds && speech.speakingStatus() != kSpeaking)
            break;
        if (spoken > kLongestAnnouncementSeconds)
            break;
    }
    if (ducked)
        mp.duck(false);
    if (after == AfterWord::PlayOn && pausedHere && mp.playState() == kPlayStatePaused)
        mp.play();
}

void Scanner::logHighlight(qint16 code) {
    log_.highlighted(QStringLiteral("player"), code, loggedButtonName(code));
}

void Scanner::buttonClicked(qint16 code, bool twin) {
    // The click is the choice; the highlight it shows is no arrival to react to.
    if (!twin)
        player_.highlightButton(code);
    RunState& s = state_;
    s.ActionCode = code;
    s.SwitchSelect = true;
    switch (buttonInfo(code).clickFlag) {
        case ClickFlag::PlaylistChangeRequested:
            // An exit already under way is not undone by the click.
            if (s.Ending == SessionEnd::None)
                s.Ending = SessionEnd::ChangePlaylist;
            break;
        case ClickFlag::QuitClicked:
            s.QuitClicked = true;
            break;
        case ClickFlag::None:
            break;
    }
}

void Scanner::buttonHovered(qint16 code, bool twin) {
    if (!twin)
        state_.HoverButton = code;
    PictureBox* picture = twin ? player_.twinPicture(code) : player_.normalPicture(code);
    if (options_.AccessMode == AccessMode::Pointer && picture->isVisible())
        picture->setFocus(Qt::MouseFocusReason);
}

void Scanner::buttonFocused(qint16 code, bool twin) {
    // A normal picture that got the focus some other way than under the pointer names nothing.
    if (!twin && state_.HoverButton != code)
        return;
    if (!twin && options_.AccessMode == AccessMode::Pointer) {
        player_.highlightButton(code);
        logHighlight(code);
    }
    announceButton(wordOf(code));
    loop_.yield();
}

void Scanner::resumeClicked() {
    state_.SwitchSelect = true;
}

void Scanner::resumeHovered() {
    state_.HoverButton = kResumePictureCode;
    player_.focusResumePicture();
}

void Scanner::resumeFocused() {
    if (state_.HoverButton != kResumePictureCode)
        return;
    announcePlay(options_.LangText[kResumeWord]);
    loop_.yield();
}

}  // namespace vellaro
