#include "access/ExitConfirmation.h"

#include "access/ExitConfirmationPanel.h"
#include "access/ScanOrder.h"
#include "access/ScanStep.h"
#include "base/Navigator.h"
#include "base/PanelPlacement.h"
#include "base/RunState.h"
#include "media/CdPlayer.h"
#include "media/MediaEngine.h"
#include "media/MediaPlayerControl.h"
#include "platform/PollLoop.h"
#include "sessionlog/SessionRecorder.h"
#include "settings/AppConfig.h"
#include "settings/Options.h"
#include "speech/SpeechControl.h"

namespace vellaro {

namespace {
constexpr double kPanelTop = 80;
constexpr int kWordNo = 14;   // "No, Don't Exit"
constexpr int kWordYes = 15;  // "Yes, Exit"
}  // namespace

bool ExitConfirmation::holdPlay() {
    if (state_.CdMode) {
        CdPlayer& cd = cd_;
        const bool playing = cd.playing();
        if (playing)
            cd.pause();
        return playing;
    }
    MediaPlayerControl& mp = media_;
    const bool playing = mp.playState() == kPlayStatePlaying;
    if (playing)
        mp.pause();
    return playing;
}

void ExitConfirmation::resumePlay() {
    if (state_.CdMode)
        cd_.play();
    else
        media_.play();
}

void ExitConfirmation::confirmExit() {
    // The disc is held like a song while the question is up.
    const bool wasPlaying = holdPlay();

    RunState& s = state_;
    const bool clicked = s.QuitClicked;
    s.SwitchSelect = false;
    s.SwitchTab = false;
    // A click on the Exit picture is already a deliberate choice: no question.
    if (!clicked && !askYesNo()) {
        if (wasPlaying)
            resumePlay();
        return;
    }
    leavePlayer();
}

bool ExitConfirmation::noShown() const {
    return panel_.PicNoOnYesOff->isVisibleTo(&panel_);
}

QString ExitConfirmation::shownAnswer() const {
    return noShown() ? QStringLiteral("No") : QStringLiteral("Yes");
}

void ExitConfirmation::sayChoice() {
    (noShown() ? panel_.PicNoOnYesOff : panel_.PicNoOffYesOn)->reportHighlight();
    log_.highlighted(QStringLiteral("exit"), noShown() ? 1 : 2, shownAnswer());
    SpeechControl& speech = speech_;
    speech.stopSpeech();
    speech.speakScanWord(options_.LangText[noShown() ? kWordNo : kWordYes]);
}

void ExitConfirmation::toggle() {
    const bool toYes = noShown();
    panel_.PicNoOnYesOff->setVisible(!toYes);
    panel_.PicNoOffYesOn->setVisible(toYes);
    sayChoice();
}

bool ExitConfirmation::askYesNo() {
    RunState& s = state_;
    const Options& options = options_;
    s.ScanTimer = scanRestart(loop_.now(), switches_.FirstStepDelayMs);

    panel_.loadPictures();
    panel_.moveInTwips((widthTwips(panel_.parentWidget()) - panel_.twipWidth()) / 2, kPanelTop);
    PictureBox* no = panel_.PicNoOnYesOff;
    PictureBox* yes = panel_.PicNoOffYesOn;
    no->moveInTwips((panel_.twipWidth() - no->twipWidth()) / 2,
                    (panel_.twipHeight() - no->twipHeight()) / 2);
    yes->moveInTwips(no->twipLeft(), no->twipTop());
    panel_.raise();
    navigator_.show(Screen::ExitQuestion);
    no->show();
    yes->hide();
    sayChoice();

    for (;;) {
        loop_.waitForEvent(timedStepDue(options.AccessMode, options.ScanSeconds, s.ScanTimer));
        const ScanPass pass =
            scanPass(options.AccessMode, options.ScanSeconds, s.SwitchTab, s.SwitchSelect,
                     s.ScanTimer, loop_.now(), SelectWithStep::TakesShown);
        if (pass == ScanPass::Select) {
            log_.chose(QStringLiteral("exit"), shownAnswer());
            break;
        }
        if (pass == ScanPass::Advance) {
            toggle();
            if (options.AccessMode == AccessMode::TimedScan)
                s.ScanTimer = loop_.now();
        }
        s.SwitchTab = false;
    }
    s.SwitchTab = false;
    s.SwitchSelect = false;
    // The key that made the choice must come up first, or it would count again at once.
    while (!s.KeyReady)
        loop_.waitForEvent();

    const bool yesTaken = !noShown();
    navigator_.hide(Screen::ExitQuestion);
    return yesTaken;
}

void ExitConfirmation::leavePlayer() {
    state_.QuitClicked = false;
    media_.stop();
    speech_.stopSpeech();
    navigator_.hide(Screen::Player);
    navigator_.show(Screen::MainMenu);
    state_.Ending = SessionEnd::Over;
}

}  // namespace vellaro
