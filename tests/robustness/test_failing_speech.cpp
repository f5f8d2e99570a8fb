// No speech engine, or one that has stopped answering: every wait still ends by its time limit
// or by a switch press, so a switch user reaches each goal in every access mode and the song is
// not held for good.
#include <QtTest>

#include "GoalDriver.h"
#include "Input.h"
#include "SessionFixture.h"
#include "base/RunState.h"
#include "media/MediaEngine.h"
#include "skins/PlayerScreen.h"

using namespace vellaro;
using namespace vellaro::test;

class FailingSpeechTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void everyGoalIsReached_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("hung");
        for (int mode = 1; mode <= 5; ++mode) {
            QTest::addRow("mode %d, no voice", mode) << mode << false;
            QTest::addRow("mode %d, engine hung", mode) << mode << true;
        }
    }

    void everyGoalIsReached() {
        QFETCH(int, mode);
        QFETCH(bool, hung);
        // Speech and auditory scanning on: every announcement and word wait is met.
        SessionFixture f(sessionOptions(static_cast<qint16>(mode), 1, 1));
        f.addPlaylist("A", {"a.mp3", "b.mp3"});
        f.rig.speech.broken = !hung;
        f.rig.speech.hung = hung;
        GoalDriver user(f, static_cast<qint16>(mode));
        user.start(0.2);
        QVERIFY(f.play(60));
        QVERIFY(f.mainMenu().isVisible());
        QVERIFY2(f.played().contains("b.mp3"), qPrintable(f.played().join(' ')));
        // The timed scan with its words takes longest: about three steps of scan and word.
        QVERIFY2(f.elapsed() < 40, qPrintable(QString::number(f.elapsed())));
    }

    // With no presses at all, the timed scan names one button after another: a word that never
    // ends must neither stop the highlight nor keep the song paused.
    void theTimedScanGoesOnAndTheSongPlaysThroughAHungEngine() {
        SessionFixture f(sessionOptions(2, 1, 1));
        f.addPlaylist("A", {"a.mp3"});
        f.rig.speech.hung = true;
        f.at(0.2, [] { tapKey(Qt::Key_Return); });
        QList<qint16> highlights;
        int samples = 0, playing = 0;
        f.every(0.25, [&] {
            if (!f.player().isVisible())
                return;
            const qint16 code = f.state().ActionCode;
            if (highlights.isEmpty() || highlights.last() != code)
                highlights.append(code);
            ++samples;
            playing += f.rig.media.playState() == kPlayStatePlaying ? 1 : 0;
        });
        QVERIFY(!f.play(60));
        // Each step: ScanSeconds of play, then at most three seconds held for the word.
        QVERIFY2(highlights.size() >= 8, qPrintable(QString::number(highlights.size())));
        QVERIFY2(playing * 2 >= samples,
                 qPrintable(QStringLiteral("%1 of %2 samples playing").arg(playing).arg(samples)));
    }
};

QTEST_MAIN(FailingSpeechTest)
#include "test_failing_speech.moc"
