// The transport actions on the music CD, in a whole play session on a fake drive: which track
// skip, replay and previous start at either end of the disc, the pause screen holding the disc,
// and the direct mode holding it while no switch is held.
#include <QLabel>
#include <QtTest>

#include "FakeCdDevice.h"
#include "Input.h"
#include "SessionFixture.h"
#include "access/ExitConfirmationPanel.h"
#include "base/RunState.h"
#include "skins/PlayerScreen.h"

using namespace vellaro;
using namespace vellaro::test;

namespace {

enum class Action { Skip, Replay, Previous };

PictureBox* buttonOf(PlayerScreen& p, Action action) {
    switch (action) {
        case Action::Skip:
            return p.parts().PicButSkip;
        case Action::Replay:
            return p.parts().PicButReplay;
        case Action::Previous:
            return p.parts().PicButPrevious;
    }
    return nullptr;
}

// The picker's first line is the CD.
void chooseTheCd(SessionFixture& f, int tracks) {
    f.rig.cd.inDrive = FakeCdDevice::makeDisc(tracks);
    f.takeFirstLine();
}

}  // namespace

Q_DECLARE_METATYPE(Action)

class CdTransportTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void actionsStartTheWantedTrack_data() {
        QTest::addColumn<Action>("action");
        QTest::addColumn<QList<bool>>("audio");  // per track from track 1: audio, or data
        QTest::addColumn<int>("playing");
        QTest::addColumn<QString>("played");  // the drive's play of the action
        QTest::addColumn<int>("shown");       // the track that the label names afterwards
        QTest::addColumn<int>("next");        // and the one that the next label names
        const QList<bool> one{true}, three{true, true, true};
        // A data track first, then two audio tracks: only those count.
        const QList<bool> mixed{false, true, true};
        QTest::newRow("skip 1 of 3") << Action::Skip << three << 1 << "play 2 3" << 2 << 3;
        QTest::newRow("skip the last") << Action::Skip << three << 3 << "play 1 3" << 1 << 2;
        QTest::newRow("skip the only track") << Action::Skip << one << 1 << "play 1 1" << 1 << 1;
        QTest::newRow("replay the first") << Action::Replay << three << 1 << "play 1 3" << 1 << 2;
        QTest::newRow("replay the last") << Action::Replay << three << 3 << "play 3 3" << 3 << 1;
        QTest::newRow("previous from the first")
            << Action::Previous << three << 1 << "play 3 3" << 3 << 1;
        QTest::newRow("previous from the second")
            << Action::Previous << three << 2 << "play 1 3" << 1 << 2;
        QTest::newRow("previous from the last")
            << Action::Previous << three << 3 << "play 2 3" << 2 << 3;
        QTest::newRow("mixed: skip the first audio")
            << Action::Skip << mixed << 2 << "play 3 3" << 3 << 2;
        QTest::newRow("mixed: skip the last") << Action::Skip << mixed << 3 << "play 2 3" << 2 << 3;
        QTest::newRow("mixed: replay the first audio")
            << Action::Replay << mixed << 2 << "play 2 3" << 2 << 3;
        QTest::newRow("mixed: previous from the first audio")
            << Action::Previous << mixed << 2 << "play 3 3" << 3 << 2;
        QTest::newRow("mixed: previous from the last")
            << Action::Previous << mixed << 3 << "play 2 3" << 2 << 3;
    }

    void actionsStartTheWantedTrack() {
        QFETCH(Action, action);
        QFETCH(QList<bool>, audio);
        QFETCH(int, playing);
        QFETCH(QString, played);
        QFETCH(int, shown);
        QFETCH(int, next);
        SessionFixture f(sessionOptions(3));
        f.rig.cd.inDrive = CdDisc{1, audio};
        f.takeFirstLine();
        // The disc starts at its first audio track; each end moves it on one.
        for (int i = 1; i < playing - int(audio.indexOf(true)); ++i)
            f.at(0.5 * i, [&] { f.rig.cd.finishTrack(); });
        qsizetype before = 0;
        f.at(2, [&] {
            before = f.rig.cd.calls.size();
            click(buttonOf(f.player(), action));
        });
        QStringList calls;
        QString label, nextLabel;
        f.at(2.5, [&] {
            calls = f.rig.cd.calls.mid(before);
            label = f.player().parts().LabPlaying->text();
            nextLabel = f.player().parts().LabNextPlaying->text();
        });
        QVERIFY(!f.play(3));
        // Stopped first; the device is already open, so its open takes no call of the drive.
        QCOMPARE(calls, (QStringList{"stop", played}));
        QCOMPARE(label, QStringLiteral("Now Playing: Music CD Track %1").arg(shown));
        QCOMPARE(nextLabel, QStringLiteral("Next: Music CD Track %1").arg(next));
        QCOMPARE(f.state().SwitchSelect, false);
    }

    void pauseHoldsTheDiscUntilAPress() {
        SessionFixture f(sessionOptions(3));
        chooseTheCd(f, 3);
        bool banner = false;
        int track = 0;
        CdPlayState during = CdPlayState::Stopped, after = CdPlayState::Stopped;
        f.at(1, [&] { click(f.player().parts().PicButPause); });
        f.at(2, [&] {
            banner = f.player().parts().FramePaused->isVisible();
            during = f.rig.cd.state();
            tapKey(Qt::Key_Return);
        });
        f.at(2.5, [&] {
            after = f.rig.cd.state();
            track = f.rig.cd.currentTrack();
        });
        QVERIFY(!f.play(3));
        QVERIFY(banner);
        QCOMPARE(during, CdPlayState::Paused);
        QCOMPARE(after, CdPlayState::Playing);
        QVERIFY(f.player().parts().FramePaused->isHidden());
        QCOMPARE(f.rig.cd.calls.count(QStringLiteral("pause")), 1);
        QCOMPARE(f.rig.cd.calls.count(QStringLiteral("resume")), 1);
        // The same track plays on.
        QCOMPARE(track, 1);
    }

    void theLatchPeriodEndsInThePauseScreen() {
        Options o = sessionOptions(5);
        o.LatchSeconds = 3;
        SessionFixture f(o);
        chooseTheCd(f, 3);
        QList<CdPlayState> states;
        // The first period counts as over: the disc is held at once, then plays for three
        // seconds after each press.
        f.at(0.6, [&] { states.append(f.rig.cd.state()); });
        f.at(0.7, [] { tapKey(Qt::Key_Return); });
        f.at(3.6, [&] { states.append(f.rig.cd.state()); });
        f.at(3.8, [&] { states.append(f.rig.cd.state()); });
        QVERIFY(!f.play(4));
        QCOMPARE(states, (QList<CdPlayState>{CdPlayState::Paused, CdPlayState::Playing,
                                             CdPlayState::Paused}));
    }

    void theExitQuestionHoldsTheDisc() {
        SessionFixture f(sessionOptions(1));
        chooseTheCd(f, 3);
        // Six steps from Pause reach Exit; Enter asks, and Enter again takes "No".
        for (int i = 0; i < 6; ++i)
            f.at(1 + 0.2 * i, [] { tapKey(Qt::Key_Space); });
        f.at(2.5, [] { tapKey(Qt::Key_Return); });
        CdPlayState asking = CdPlayState::Stopped, after = CdPlayState::Stopped;
        bool question = false;
        f.at(3, [&] {
            question = f.exitQuestion().isVisible();
            asking = f.rig.cd.state();
            tapKey(Qt::Key_Return);
        });
        f.at(3.5, [&] { after = f.rig.cd.state(); });
        QVERIFY(!f.play(4));
        QVERIFY(question);
        QCOMPARE(asking, CdPlayState::Paused);
        QCOMPARE(after, CdPlayState::Playing);
        QCOMPARE(f.state().sessionOver(), false);
    }

    void directModePlaysOnlyWhileHeld() {
        SessionFixture f(sessionOptions(4));
        chooseTheCd(f, 3);
        QList<CdPlayState> states;
        f.at(1, [&] {
            states.append(f.rig.cd.state());
            keyDown(Qt::Key_Space);
        });
        f.at(1.5, [&] {
            states.append(f.rig.cd.state());
            keyUp(Qt::Key_Space);
        });
        f.at(2, [&] { states.append(f.rig.cd.state()); });
        QVERIFY(!f.play(2.5));
        QCOMPARE(states, (QList<CdPlayState>{CdPlayState::Paused, CdPlayState::Playing,
                                             CdPlayState::Paused}));
    }
};

QTEST_MAIN(CdTransportTest)
#include "test_cd_transport.moc"
