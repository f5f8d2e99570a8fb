// The scan highlight, the pointer rules, clicks on the button pictures and the naming of
// buttons, on the whole window with fake media and speech.
#include <QApplication>
#include <QtTest>

#include "Input.h"
#include "PlayerFixture.h"
#include "access/Scanner.h"
#include "base/RunState.h"
#include "media/MediaEngine.h"
#include "media/MediaPlayerControl.h"
#include "skins/Buttons.h"
#include "skins/PlayerScreen.h"

using namespace vellaro;
using namespace vellaro::test;

Q_DECLARE_METATYPE(QList<int>)

namespace {

QString wordOf(qint16 code) {
    return defaultWords()[buttonInfo(code).word];
}

// The button codes whose highlighted twin shows.
QList<int> twinsShown(PlayerScreen& p) {
    QList<int> codes;
    for (qint16 code = 1; code <= kButtonCount; ++code)
        if (p.twinPicture(code)->isVisible())
            codes.append(code);
    return codes;
}

QList<int> normalsShown(PlayerScreen& p) {
    QList<int> codes;
    for (qint16 code = 1; code <= kButtonCount; ++code)
        if (p.normalPicture(code)->isVisible())
            codes.append(code);
    return codes;
}

}  // namespace

class ScannerTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void scanStepsThroughTheShownButtons_data() {
        QTest::addColumn<QList<int>>("entries");  // ControlBut entries shown
        QTest::addColumn<int>("from");            // ActionCode before the first step
        QTest::addColumn<QList<int>>("steps");    // ActionCode after each step
        QTest::newRow("all shown, wraps after Exit")
            << QList<int>{1, 2, 3, 4, 5, 6} << 0 << QList<int>{1, 2, 3, 4, 5, 6, 7, 1};
        QTest::newRow("Pause hidden")
            << QList<int>{1, 2, 3, 4, 6} << 0 << QList<int>{2, 3, 4, 5, 6, 7, 2};
        QTest::newRow("Skip and Change Skin only")
            << QList<int>{1, 6} << 0 << QList<int>{2, 6, 7, 2, 6};
        QTest::newRow("only Exit") << QList<int>{} << 0 << QList<int>{7, 7, 7};
        QTest::newRow("from Exit to the first shown")
            << QList<int>{1, 2} << 7 << QList<int>{2, 3, 7, 2};
        QTest::newRow("from Exit, all shown")
            << QList<int>{1, 2, 3, 4, 5, 6} << 7 << QList<int>{1, 2};
    }

    void scanStepsThroughTheShownButtons() {
        QFETCH(QList<int>, entries);
        QFETCH(int, from);
        QFETCH(QList<int>, steps);
        const Options o = playerOptions(1, 1, entries);
        PlayerFixture f(o);
        f.rig.speech.secondsPerText = 0.2;
        f.state().ActionCode = static_cast<qint16>(from);
        QList<int> normals;
        for (qint16 code = 1; code <= kButtonCount; ++code)
            if (code == kButtonExit || o.ControlBut[buttonInfo(code).controlBut] == 1)
                normals.append(code);

        QStringList words;
        for (int code : steps) {
            f.state().SwitchTab = true;  // as the play loop calls it
            f.scanner().scanNext();
            QCOMPARE(f.state().ActionCode, qint16(code));
            QCOMPARE(twinsShown(f.player()), QList<int>{code});
            // The highlighted button's normal picture is hidden under its twin.
            QList<int> expectedNormals = normals;
            expectedNormals.removeAll(code);
            QCOMPARE(normalsShown(f.player()), expectedNormals);
            words.append(wordOf(static_cast<qint16>(code)));
        }
        // Every step names its button, Exit again and again when it is alone.
        QCOMPARE(f.rig.speech.spoken, words);
    }

    void modesDecideWhatTheScanDoes_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("highlighted");  // ActionCode after one step from none
        QTest::addColumn<bool>("named");
        QTest::newRow("1 step scanning") << 1 << 1 << true;
        QTest::newRow("2 timed scanning, never named") << 2 << 1 << false;
        QTest::newRow("3 pointer, no scan") << 3 << 0 << false;
        QTest::newRow("4 direct, no scan") << 4 << 0 << false;
        QTest::newRow("5 latch, no scan") << 5 << 0 << false;
    }

    void modesDecideWhatTheScanDoes() {
        QFETCH(int, mode);
        QFETCH(int, highlighted);
        QFETCH(bool, named);
        PlayerFixture f(playerOptions(static_cast<qint16>(mode)));
        const QByteArray file = f.optionsFileBytes();
        f.playSong();
        f.scanner().scanNext();
        QCOMPARE(f.state().ActionCode, qint16(highlighted));
        QCOMPARE(twinsShown(f.player()), highlighted ? QList<int>{highlighted} : QList<int>{});
        QCOMPARE(f.rig.speech.spoken, named ? QStringList{"Pause"} : QStringList{});
        QCOMPARE(f.rig.media.calls.contains("pause"), named);

        // The direct and latch modes run without Pause and Change Playlist; the file keeps them.
        const bool direct = mode >= 4;
        const QList<int> seen = normalsShown(f.player()) + twinsShown(f.player());
        QCOMPARE(seen.contains(kButtonPause), !direct);
        QCOMPARE(seen.contains(kButtonChangePlaylist), !direct);
        QVERIFY(seen.contains(kButtonSkip) && seen.contains(kButtonExit));
        QCOMPARE(f.optionsFileBytes(), file);
    }

    // In mode 3 the highlight follows the pointer: moving onto a picture gives it the focus,
    // the focus highlights and names it; ActionCode waits for a click.
    void pointerHighlightsAndNames_data() {
        QTest::addColumn<int>("auditScan");
        QTest::newRow("auditory scanning on") << 1;
        QTest::newRow("auditory scanning off") << 2;
    }

    void pointerHighlightsAndNames() {
        QFETCH(int, auditScan);
        PlayerFixture f(playerOptions(3, static_cast<qint16>(auditScan)));
        PlayerScreen& p = f.player();
        const bool on = auditScan == 1;

        mouseMove(p.parts().PicButSkip);
        QCOMPARE(f.state().HoverButton, qint16(kButtonSkip));
        QCOMPARE(QApplication::focusWidget(), p.parts().PicButSkip);
        QCOMPARE(twinsShown(p), QList<int>{kButtonSkip});
        QCOMPARE(f.rig.speech.spoken, on ? QStringList{"Skip"} : QStringList{});

        // Leaving for the skin keeps the highlight; the next button takes it over.
        mouseMove(p.parts().PicSkin);
        QCOMPARE(QApplication::focusWidget(), p.parts().PicSkin);
        QCOMPARE(twinsShown(p), QList<int>{kButtonSkip});
        mouseMove(p.parts().PicButReplay);
        QCOMPARE(twinsShown(p), QList<int>{kButtonReplay});
        QCOMPARE(f.rig.speech.spoken, on ? QStringList({"Skip", "Replay"}) : QStringList{});

        // The twin now under the pointer takes the focus and names its button once more.
        mouseMove(p.parts().PicButReplayOn);
        QCOMPARE(QApplication::focusWidget(), p.parts().PicButReplayOn);
        QCOMPARE(f.rig.speech.spoken,
                 on ? QStringList({"Skip", "Replay", "Replay"}) : QStringList{});
        QCOMPARE(f.state().ActionCode, qint16(0));
        QCOMPARE(f.state().SwitchSelect, false);
    }

    void pointerGivesNoFocusOutsideMode3() {
        PlayerFixture f(playerOptions(1));
        PlayerScreen& p = f.player();
        f.scanner().scanNext();  // Pause highlighted, named
        f.rig.speech.spoken.clear();
        mouseMove(p.parts().PicButSkip);
        QCOMPARE(f.state().HoverButton, qint16(kButtonSkip));
        QVERIFY(QApplication::focusWidget() != p.parts().PicButSkip);
        QCOMPARE(twinsShown(p), QList<int>{kButtonPause});
        QVERIFY(f.rig.speech.spoken.isEmpty());
    }

    void focusNamesOnlyWhatThePointerReached_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("hover");  // HoverButton before the focus
        QTest::addColumn<bool>("twin");  // the focus goes to Skip's twin, else its normal picture
        QTest::addColumn<QStringList>("spoken");
        QTest::addColumn<QList<int>>("twins");  // highlighted afterwards
        QTest::newRow("mode 3 normal, pointer never there")
            << 3 << 0 << false << QStringList{} << QList<int>{};
        QTest::newRow("mode 3 normal, pointer last on Replay")
            << 3 << 3 << false << QStringList{} << QList<int>{};
        QTest::newRow("mode 3 normal, pointer last on it")
            << 3 << 2 << false << QStringList{"Skip"} << QList<int>{2};
        QTest::newRow("mode 1 normal, pointer last on it: named, not highlighted")
            << 1 << 2 << false << QStringList{"Skip"} << QList<int>{};
        QTest::newRow("mode 3 twin, pointer never there")
            << 3 << 0 << true << QStringList{"Skip"} << QList<int>{2};
        QTest::newRow("mode 1 twin, pointer never there")
            << 1 << 0 << true << QStringList{"Skip"} << QList<int>{2};
        QTest::newRow("mode 2 twin: never named")
            << 2 << 0 << true << QStringList{} << QList<int>{2};
        QTest::newRow("mode 4 twin: never named")
            << 4 << 0 << true << QStringList{} << QList<int>{2};
    }

    void focusNamesOnlyWhatThePointerReached() {
        QFETCH(int, mode);
        QFETCH(int, hover);
        QFETCH(bool, twin);
        QFETCH(QStringList, spoken);
        QFETCH(QList<int>, twins);
        PlayerFixture f(playerOptions(static_cast<qint16>(mode)));
        PlayerScreen& p = f.player();
        f.state().HoverButton = static_cast<qint16>(hover);
        if (twin)
            p.highlightButton(kButtonSkip);
        (twin ? p.parts().PicButSkipOn : p.parts().PicButSkip)->setFocus(Qt::OtherFocusReason);
        QCOMPARE(f.rig.speech.spoken, spoken);
        QCOMPARE(twinsShown(p), twins);
    }

    // A named button holds a playing song for its word: at least a second and while the word
    // lasts, cut short by a switch press; then the song plays on.
    void theWordHoldsTheSong_data() {
        QTest::addColumn<double>("wordSeconds");
        QTest::addColumn<int>("key");  // pressed 0.4 s into the word, 0 for none
        QTest::addColumn<double>("held");
        QTest::newRow("short word: a second") << 0.3 << 0 << 1.0;
        QTest::newRow("long word: as long as it lasts") << 2.5 << 0 << 2.5;
        QTest::newRow("endless word: three seconds at most") << 600.0 << 0 << 3.0;
        QTest::newRow("Enter cuts it") << 2.5 << int(Qt::Key_Return) << 0.4;
        QTest::newRow("Space cuts it") << 2.5 << int(Qt::Key_Space) << 0.4;
    }

    void theWordHoldsTheSong() {
        QFETCH(double, wordSeconds);
        QFETCH(int, key);
        QFETCH(double, held);
        PlayerFixture f(playerOptions(3));
        f.rig.speech.secondsPerText = wordSeconds;
        f.playSong();
        f.player().highlightButton(kButtonSkip);
        if (key)
            f.rig.events.after(0.4, [key] { tapKey(key); });
        const double start = f.rig.clock.t;
        f.player().parts().PicButSkipOn->setFocus(Qt::OtherFocusReason);
        const double elapsed = f.rig.clock.t - start;

        QVERIFY2(elapsed >= held && elapsed < held + 0.05, qPrintable(QString::number(elapsed)));
        QCOMPARE(f.rig.media.calls, (QStringList{"pause", "play"}));
        QCOMPARE(f.player().media().playState(), kPlayStatePlaying);
        QCOMPARE(f.rig.speech.spoken, QStringList{"Skip"});
        if (key == Qt::Key_Return)
            QCOMPARE(f.state().SwitchSelect, true);  // the press stays for the loop
    }

    void onlyASongThatPlayedPlaysOn_data() {
        QTest::addColumn<bool>("paused");  // paused before (the pause screen), else stopped
        QTest::newRow("paused song stays paused") << true;
        QTest::newRow("stopped song stays stopped") << false;
    }

    void onlyASongThatPlayedPlaysOn() {
        QFETCH(bool, paused);
        PlayerFixture f(playerOptions(3));
        f.playSong();
        if (paused)
            f.player().media().pause();
        else
            f.player().media().stop();
        f.clearMediaLog();
        f.player().highlightButton(kButtonSkip);
        f.player().parts().PicButSkipOn->setFocus(Qt::OtherFocusReason);
        QCOMPARE(f.rig.speech.spoken, QStringList{"Skip"});
        QVERIFY(f.rig.media.calls.isEmpty());
        QCOMPARE(f.player().media().playState(), paused ? kPlayStatePaused : kPlayStateStopped);
    }

    // Step scanning: the tab press that moves the highlight does not cut its own word; a fresh
    // one during the word cuts it and moves on, so each press is one step.
    void stepScanWordWaitsForAFreshPress() {
        PlayerFixture f(playerOptions(1));
        f.rig.speech.secondsPerText = 0.5;
        f.playSong();
        f.state().SwitchTab = true;
        double start = f.rig.clock.t;
        f.scanner().scanNext();
        QVERIFY(f.rig.clock.t - start >= 1.0);
        QCOMPARE(f.rig.media.calls, (QStringList{"pause", "play"}));
        QCOMPARE(f.state().SwitchTab, false);

        f.rig.speech.secondsPerText = 3;
        f.state().SwitchTab = true;
        f.rig.events.after(0.5, [] { tapKey(Qt::Key_Space); });
        start = f.rig.clock.t;
        f.scanner().scanNext();
        QCOMPARE(f.rig.speech.spoken, (QStringList{"Pause", "Skip", "Replay"}));
        QCOMPARE(f.state().ActionCode, qint16(kButtonReplay));
        QCOMPARE(f.state().SwitchTab, false);
        // The second word was cut at the press, the third had its full time.
        QVERIFY(f.rig.clock.t - start < 0.5 + 3.0 + 0.05);
        QCOMPARE(f.player().media().playState(), kPlayStatePlaying);
    }

    void quietScanNamesNothing() {
        PlayerFixture f(playerOptions(1));
        f.playSong();
        f.state().QuietScan = true;
        const int waits = f.rig.events.waits;
        f.scanner().scanNext();
        QCOMPARE(f.state().ActionCode, qint16(kButtonPause));
        QVERIFY(f.rig.speech.spoken.isEmpty());
        QVERIFY(f.rig.media.calls.isEmpty());
        QCOMPARE(f.rig.events.waits, waits);
    }

    void clicksChooseTheButton_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("code");
        for (int mode : {1, 3}) {
            for (int code = 1; code <= kButtonCount; ++code)
                QTest::addRow("mode %d, %s", mode, qPrintable(wordOf(static_cast<qint16>(code))))
                    << mode << code;
        }
        QTest::newRow("mode 4, Skip") << 4 << 2;
        QTest::newRow("mode 5, Exit") << 5 << 7;
    }

    void clicksChooseTheButton() {
        QFETCH(int, mode);
        QFETCH(int, code);
        const qint16 k = static_cast<qint16>(code);
        PlayerFixture f(playerOptions(static_cast<qint16>(mode), 2));
        PlayerScreen& p = f.player();
        RunState& s = f.state();

        // A click on the normal picture highlights the button as well.
        click(p.normalPicture(k));
        QCOMPARE(s.ActionCode, k);
        QCOMPARE(s.SwitchSelect, true);
        QCOMPARE(twinsShown(p), QList<int>{code});
        QCOMPARE(s.playlistChangeRequested(), bool(k == kButtonChangePlaylist));
        QCOMPARE(s.QuitClicked, bool(k == kButtonExit));

        // A click on the highlighted twin chooses it again and leaves the highlight alone.
        s.ActionCode = 0;
        s.SwitchSelect = false;
        s.Ending = SessionEnd::None;
        s.QuitClicked = false;
        click(p.twinPicture(k));
        QCOMPARE(s.ActionCode, k);
        QCOMPARE(s.SwitchSelect, true);
        QCOMPARE(twinsShown(p), QList<int>{code});
        QCOMPARE(s.playlistChangeRequested(), bool(k == kButtonChangePlaylist));
        QCOMPARE(s.QuitClicked, bool(k == kButtonExit));
    }

    void resumePictureNamesPlay_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("auditScan");
        QTest::addColumn<bool>("named");
        QTest::newRow("mode 1") << 1 << 1 << true;
        QTest::newRow("mode 2 never") << 2 << 1 << false;
        QTest::newRow("mode 3") << 3 << 1 << true;
        QTest::newRow("mode 4") << 4 << 1 << true;
        QTest::newRow("mode 5") << 5 << 1 << true;
        QTest::newRow("mode 5, auditory scanning off") << 5 << 2 << false;
    }

    void resumePictureNamesPlay() {
        QFETCH(int, mode);
        QFETCH(int, auditScan);
        QFETCH(bool, named);
        PlayerFixture f(playerOptions(static_cast<qint16>(mode), static_cast<qint16>(auditScan)));
        PlayerScreen& p = f.player();
        f.playSong();
        f.player().media().pause();
        f.clearMediaLog();
        p.parts().FramePaused->show();

        mouseMove(p.parts().PicPlayFromPause);
        QCOMPARE(f.state().HoverButton, qint16(kResumePictureCode));
        QCOMPARE(QApplication::focusWidget(), p.parts().PicPlayFromPause);
        QCOMPARE(f.rig.speech.spoken, named ? QStringList{"Play"} : QStringList{});
        // The song stays paused for the pause screen.
        QVERIFY(f.rig.media.calls.isEmpty());
        QCOMPARE(f.player().media().playState(), kPlayStatePaused);

        click(p.parts().PicPlayFromPause);
        QCOMPARE(f.state().SwitchSelect, true);
        QCOMPARE(f.state().ActionCode, qint16(0));
    }

    void resumePictureGetsNoFocusWhileHidden() {
        PlayerFixture f(playerOptions(3));
        PlayerScreen& p = f.player();
        mouseMove(p.parts().PicPlayFromPause);
        QCOMPARE(f.state().HoverButton, qint16(kResumePictureCode));
        QVERIFY(QApplication::focusWidget() != p.parts().PicPlayFromPause);
        QVERIFY(f.rig.speech.spoken.isEmpty());
    }
};

QTEST_MAIN(ScannerTest)
#include "test_scanner.moc"
