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

Scanner::Scanner(PollLoop& loop, RunState& state, const Options& options,
                 const SoundSettings& sound, SpeechControl& speech, PlayerScreen& player,
                 SessionRecorder& log)
    : loop_(loop),
      state_(state),
      options_(options),
      sound_(sound),
      speech_(speech),
      player_(player),
      log_(log) {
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

void Scanner::ScanNext() {
    const Options& options = options_;
    if (!scanMovesHighlight(options.ScanType))
        return;
    RunState& s = state_;
    do {
        player_.ShowButtons();
        s.ActionCode = nextScanCode(s.ActionCode, options.ControlBut);
        player_.normalPicture(s.ActionCode)->hide();
        player_.twinPicture(s.ActionCode)->show();
        logHighlight(s.ActionCode);
        // This step answers the tab press, so the word is not cut short by the press that asked
        // for it. A fresh press during the word cuts it and moves on: each press is one step.
        if (options.ScanType == AccessMode::StepScan)
            s.SwitchTab = 0;
        AnnounceButton(wordOf(s.ActionCode));
    } while (options.ScanType == AccessMode::StepScan && s.SwitchTab == 1);
}

void Scanner::AnnounceButton(const QString& word) {
    const Options& o = options_;
    if (announcesButton(o.ScanType, o.AuditScan, state_.QuietScan))
        announce(word, AfterWord::PlayOn);
}

void Scanner::AnnouncePlay(const QString& word) {
    const Options& o = options_;
    if (announcesResume(o.ScanType, o.AuditScan, state_.QuietScan))
        announce(word, AfterWord::StayPaused);
}

void Scanner::announce(const QString& word, AfterWord after) {
    // The new highlight is painted first: pausing the song and starting the word each take
    // the GUI thread milliseconds.
    loop_.Yield();
    MediaPlayerControl& mp = *player_.MP1;
    // Only a song that this word paused plays on: one paused by the pause screen stays paused.
    // The carer may have the song go on under the word instead, lowered.
    const bool playing = mp.PlayState() == kPlayStatePlaying;
    const bool ducked = playing && after == AfterWord::PlayOn && sound_.DuckUnderSpeech;
    const bool pausedHere = playing && !ducked;
    if (ducked)
        mp.Duck(true);
    if (pausedHere)
        mp.Pause();
    SpeechControl& speech = speech_;
    speech.StopSpeech();
    speech.SpeakText(word);

    const RunState& s = state_;
    const double start = loop_.now();
    for (;;) {
        // The word's shortest hold, then the longest, are the times this wait has due.
        const bool shortest = loop_.now() - start <= kWordSeconds;
        loop_.WaitForEvent(start + (shortest ? kWordSeconds : kLongestAnnouncementSeconds));
        if (s.SwitchSelect == 1 || s.SwitchTab == 1)
            break;
        const double spoken = loop_.now() - start;
        if (spoken > kWordSeconds && speech.SpeakingStatus() != kSpeaking)
            break;
        if (spoken > kLongestAnnouncementSeconds)
            break;
    }
    if (ducked)
        mp.Duck(false);
    if (after == AfterWord::PlayOn && pausedHere && mp.PlayState() == kPlayStatePaused)
        mp.Play();
}

void Scanner::logHighlight(qint16 code) {
    log_.highlighted(QStringLiteral("player"), code, loggedButtonName(code));
}

void Scanner::buttonClicked(qint16 code, bool twin) {
    // The click is the choice; the highlight it shows is no arrival to react to.
    if (!twin)
        player_.HighlightButton(code);
    RunState& s = state_;
    s.ActionCode = code;
    s.SwitchSelect = 1;
    switch (buttonInfo(code).clickFlag) {
        case ClickFlag::PlaylistChangeRequested:
            s.PlaylistChangeRequested = 1;
            break;
        case ClickFlag::QuitClicked:
            s.QuitClicked = 1;
            break;
        case ClickFlag::None:
            break;
    }
}

void Scanner::buttonHovered(qint16 code, bool twin) {
    if (!twin)
        state_.HoverButton = code;
    PictureBox* picture = twin ? player_.twinPicture(code) : player_.normalPicture(code);
    if (options_.ScanType == AccessMode::Pointer && picture->isVisible())
        picture->setFocus(Qt::MouseFocusReason);
}

void Scanner::buttonFocused(qint16 code, bool twin) {
    // A normal picture that got the focus some other way than under the pointer names nothing.
    if (!twin && state_.HoverButton != code)
        return;
    if (!twin && options_.ScanType == AccessMode::Pointer) {
        player_.HighlightButton(code);
        logHighlight(code);
    }
    AnnounceButton(wordOf(code));
    loop_.Yield();
}

void Scanner::resumeClicked() {
    state_.SwitchSelect = 1;
}

void Scanner::resumeHovered() {
    state_.HoverButton = kResumePictureCode;
    if (player_.PicPlayFromPause->isVisible())
        player_.PicPlayFromPause->setFocus(Qt::MouseFocusReason);
}

void Scanner::resumeFocused() {
    if (state_.HoverButton != kResumePictureCode)
        return;
    AnnouncePlay(options_.LangText[kResumeWord]);
    loop_.Yield();
}

}  // namespace vellaro
