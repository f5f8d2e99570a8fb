// The exit confirmation on the whole window with fake media and speech: toggling No and Yes by
// tab or timer, taking the choice, the wait for the key to come up, and the click on Exit.
#include <QtTest>

#include "Input.h"
#include "PlayerFixture.h"
#include "access/ExitConfirmation.h"
#include "access/ExitConfirmationPanel.h"
#include "base/PanelPlacement.h"
#include "base/RunState.h"
#include "media/MediaEngine.h"
#include "media/MediaPlayerControl.h"
#include "skins/PlayerScreen.h"

using namespace vellaro;
using namespace vellaro::test;

namespace {

const QString kNo = QStringLiteral("No, Don't Exit");
const QString kYes = QStringLiteral("Yes, Exit");

bool yesShown(const ExitConfirmationPanel& panel) {
    return panel.PicNoOffYesOn->isVisible() && !panel.PicNoOnYesOff->isVisible();
}

bool noShown(const ExitConfirmationPanel& panel) {
    return panel.PicNoOnYesOff->isVisible() && !panel.PicNoOffYesOn->isVisible();
}

// Exit chosen by the scan highlight, with a song playing.
struct ExitByScan : PlayerFixture {
    explicit ExitByScan(const Options& o) : PlayerFixture(o) {
        playSong();
        player().highlightButton(7);
        state().ActionCode = 7;
    }
    ExitConfirmationPanel& panel() { return exitQuestion(); }
    void confirm() { exitConfirmation().confirmExit(); }

    void verifyStillPlaying() {
        QVERIFY(panel().isHidden());
        QCOMPARE(state().sessionOver(), false);
        QVERIFY(player().isVisible());
        QCOMPARE(player().media().playState(), kPlayStatePlaying);
        QCOMPARE(state().ActionCode, qint16(7));
    }
    void verifyLeft() {
        QVERIFY(panel().isHidden());
        QCOMPARE(state().sessionOver(), true);
        QCOMPARE(state().QuitClicked, false);
        QVERIFY(player().isHidden());
        QVERIFY(mainMenu().isVisible());
        QCOMPARE(rig.media.calls.last(), QStringLiteral("stop"));
        QCOMPARE(player().media().playState(), kPlayStateStopped);
        QCOMPARE(rig.speech.speakingStatus(), kSpeechIdle);
    }
};

}  // namespace

class ExitConfirmationTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void stepScanTogglesOnEachTab_data() {
        QTest::addColumn<int>("tabs");
        QTest::addColumn<int>("auditScan");
        QTest::addColumn<bool>("yes");
        QTest::addColumn<QStringList>("spoken");
        QTest::newRow("no tab: No") << 0 << 1 << false << QStringList{kNo};
        QTest::newRow("one tab: Yes") << 1 << 1 << true << QStringList{kNo, kYes};
        QTest::newRow("two tabs: No") << 2 << 1 << false << QStringList{kNo, kYes, kNo};
        QTest::newRow("five tabs: Yes")
            << 5 << 1 << true << QStringList{kNo, kYes, kNo, kYes, kNo, kYes};
        QTest::newRow("one tab, auditory scanning off") << 1 << 2 << true << QStringList{};
        QTest::newRow("two tabs, auditory scanning off") << 2 << 2 << false << QStringList{};
    }

    void stepScanTogglesOnEachTab() {
        QFETCH(int, tabs);
        QFETCH(int, auditScan);
        QFETCH(bool, yes);
        QFETCH(QStringList, spoken);
        ExitByScan f(playerOptions(1, static_cast<qint16>(auditScan)));
        ExitConfirmationPanel& panel = f.panel();
        int checks = 0;
        f.rig.events.after(0.5, [&] {
            // The question shows, placed as the procedure says, No first; the song is paused.
            QVERIFY(panel.isVisible());
            QCOMPARE(panel.twipLeft(), (widthTwips(&f.window()) - panel.twipWidth()) / 2);
            QCOMPARE(panel.twipTop(), 80.0);
            QCOMPARE(panel.PicNoOnYesOff->twipLeft(), (panel.twipWidth() - 6000) / 2);
            QCOMPARE(panel.PicNoOnYesOff->twipTop(), (panel.twipHeight() - 3000) / 2);
            QCOMPARE(panel.PicNoOffYesOn->twipLeft(), panel.PicNoOnYesOff->twipLeft());
            QCOMPARE(panel.PicNoOffYesOn->twipTop(), panel.PicNoOnYesOff->twipTop());
            QVERIFY(noShown(panel));
            QCOMPARE(f.player().media().playState(), kPlayStatePaused);
            ++checks;
        });
        for (int i = 1; i <= tabs; ++i) {
            f.rig.events.after(i, [] { tapKey(Qt::Key_Space); });
            f.rig.events.after(i + 0.5, [&, i] {
                QCOMPARE(yesShown(panel), i % 2 == 1);
                ++checks;
            });
        }
        f.rig.events.after(tabs + 1, [] { tapKey(Qt::Key_Return); });
        f.confirm();
        QCOMPARE(checks, tabs + 1);
        QCOMPARE(f.rig.speech.spoken, spoken);
        if (yes)
            f.verifyLeft();
        else
            f.verifyStillPlaying();
    }

    void timedScanTogglesEveryScanSeconds_data() {
        QTest::addColumn<double>("selectAt");
        QTest::addColumn<bool>("yes");
        QTest::addColumn<QStringList>("spoken");
        QTest::newRow("before the first period: No") << 1.5 << false << QStringList{kNo};
        QTest::newRow("after one period: Yes") << 2.5 << true << QStringList{kNo, kYes};
        QTest::newRow("after two periods: No") << 4.5 << false << QStringList{kNo, kYes, kNo};
        QTest::newRow("after three periods: Yes")
            << 6.5 << true << QStringList{kNo, kYes, kNo, kYes};
    }

    void timedScanTogglesEveryScanSeconds() {
        QFETCH(double, selectAt);
        QFETCH(bool, yes);
        QFETCH(QStringList, spoken);
        Options o = playerOptions(2);
        o.ScanSeconds = 2;
        ExitByScan f(o);
        // Space has no say in timed scanning.
        f.rig.events.after(0.5, [] { tapKey(Qt::Key_Space); });
        f.rig.events.after(selectAt, [] { tapKey(Qt::Key_Return); });
        f.confirm();
        QCOMPARE(f.rig.speech.spoken, spoken);
        if (yes)
            f.verifyLeft();
        else
            f.verifyStillPlaying();
    }

    void pointerModesNeverToggle() {
        ExitByScan f(playerOptions(3));
        f.rig.events.after(0.5, [] { tapKey(Qt::Key_Space); });
        f.rig.events.after(30, [] { tapKey(Qt::Key_Return); });
        f.confirm();
        f.verifyStillPlaying();
    }

    // The Enter that took the choice is still down: nothing happens until it comes up.
    void heldEnterWaitsForRelease_data() {
        QTest::addColumn<bool>("yes");
        QTest::newRow("No") << false;
        QTest::newRow("Yes") << true;
    }

    void heldEnterWaitsForRelease() {
        QFETCH(bool, yes);
        ExitByScan f(playerOptions(1));
        if (yes)
            f.rig.events.after(0.5, [] { tapKey(Qt::Key_Space); });
        f.rig.events.after(1, [] { keyDown(Qt::Key_Return); });
        bool checked = false;
        f.rig.events.after(4, [&] {
            QVERIFY(f.panel().isVisible());
            QCOMPARE(f.player().media().playState(), kPlayStatePaused);
            QCOMPARE(f.state().sessionOver(), false);
            QVERIFY(f.player().isVisible());
            checked = true;
        });
        f.rig.events.after(5, [] { keyUp(Qt::Key_Return); });
        const double start = f.rig.clock.t;
        f.confirm();
        QVERIFY(checked);
        QVERIFY(f.rig.clock.t - start >= 5);
        if (yes)
            f.verifyLeft();
        else
            f.verifyStillPlaying();
    }

    void noPlaysOnOnlyWhatWasPlaying_data() {
        QTest::addColumn<int>("before");
        QTest::newRow("playing: plays on") << kPlayStatePlaying;
        QTest::newRow("paused: stays paused") << kPlayStatePaused;
        QTest::newRow("stopped: stays stopped") << kPlayStateStopped;
    }

    void noPlaysOnOnlyWhatWasPlaying() {
        QFETCH(int, before);
        ExitByScan f(playerOptions(1));
        if (before == kPlayStatePaused)
            f.player().media().pause();
        if (before == kPlayStateStopped)
            f.player().media().stop();
        f.clearMediaLog();
        f.rig.events.after(1, [] { tapKey(Qt::Key_Return); });
        f.confirm();
        QVERIFY(f.panel().isHidden());
        QCOMPARE(f.state().sessionOver(), false);
        QCOMPARE(f.player().media().playState(), before);
        const QStringList calls =
            before == kPlayStatePlaying ? QStringList{"pause", "play"} : QStringList{};
        QCOMPARE(f.rig.media.calls, calls);
    }

    // A click on the Exit picture is the choice itself: the player is left at once.
    void clickOnExitLeavesAtOnce_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("twin");
        QTest::newRow("mode 1, highlighted Exit") << 1 << true;
        QTest::newRow("mode 1, plain Exit") << 1 << false;
        QTest::newRow("mode 2") << 2 << false;
        QTest::newRow("mode 3") << 3 << false;
        QTest::newRow("mode 5") << 5 << false;
    }

    void clickOnExitLeavesAtOnce() {
        QFETCH(int, mode);
        QFETCH(bool, twin);
        ExitByScan f(playerOptions(static_cast<qint16>(mode)));
        if (!twin)
            f.player().showButtons();
        click(twin ? f.player().parts().PicButQuitOn : f.player().parts().PicButQuit);
        QCOMPARE(f.state().ActionCode, qint16(7));
        QCOMPARE(f.state().SwitchSelect, true);
        QCOMPARE(f.state().QuitClicked, true);

        // No question: nothing waits and no choice is named.
        const int waits = f.rig.events.waits;
        f.confirm();
        QCOMPARE(f.rig.events.waits, waits);
        QVERIFY(f.rig.speech.spoken.isEmpty());
        QCOMPARE(f.state().SwitchSelect, false);
        f.verifyLeft();
    }
};

QTEST_MAIN(ExitConfirmationTest)
#include "test_exit_confirmation.moc"
