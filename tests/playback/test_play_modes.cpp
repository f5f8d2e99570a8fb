// The player's loop in each access mode: what tab, select, a hold and a click on a button do,
// the direct and the latch mode's play and pause, and the bars moving by elapsed time.
#include <QtTest>
#include <cmath>
#include <functional>
#include <limits>

#include "FakeClock.h"
#include "FileBytes.h"
#include "Input.h"
#include "PaintWatch.h"
#include "SessionFixture.h"
#include "base/RunState.h"
#include "media/MediaPlayerControl.h"
#include "platform/RandomSource.h"
#include "playback/PlaySession.h"
#include "skins/BarAnimation.h"
#include "skins/PlayerScreen.h"

using namespace vellaro;
using namespace vellaro::test;

namespace {

// Notes the fake clock each time one of the player's highlights shows.
class ShowTimes : public QObject {
  public:
    ShowTimes(SessionFixture& f, QList<double>& times) : clock_(f.rig.clock), times_(times) {
        for (qint16 code = 1; code <= kButtonCount; ++code)
            f.player().twinPicture(code)->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Show)
            times_.append(clock_.t);
        return false;
    }

  private:
    const FakeClock& clock_;
    QList<double>& times_;
};

PictureBox* buttonNamed(PlayerScreen& p, const QString& name) {
    const QMap<QString, PictureBox*> buttons = {{"Pause", p.parts().PicButPause},
                                                {"Skip", p.parts().PicButSkip},
                                                {"Replay", p.parts().PicButReplay},
                                                {"Exit", p.parts().PicButQuit}};
    return buttons.value(name);
}

// "tab", "select", "tab+select" (both before the loop looks), "click:<button>" at each time.
// A waiting pass of the scripted loop: a frame each, or asleep until what is due.
void frameRows() {
    QTest::addColumn<double>("frame");
    QTest::newRow("60 frames a second") << 1.0 / 60;
    QTest::newRow("asleep until due") << std::numeric_limits<double>::infinity();
}

// Logs "paint NAME" for each paint of a highlighted twin.
class PaintLog : public QObject {
  public:
    explicit PaintLog(std::function<void(const QString&)> log) : log_(std::move(log)) {
        qApp->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QString name = watched->objectName();
        if (event->type() == QEvent::Paint && name.startsWith("PicBut") && name.endsWith("On"))
            log_("paint " + name);
        return false;
    }

  private:
    std::function<void(const QString&)> log_;
};

void script(SessionFixture& f, const QStringList& steps) {
    for (const QString& step : steps) {
        const double t = step.section('@', 1).toDouble();
        const QString what = step.section('@', 0, 0);
        f.at(t, [&f, what] {
            if (what == "tab" || what == "tab+select")
                tapKey(Qt::Key_Space);
            if (what == "select" || what == "tab+select")
                tapKey(Qt::Key_Return);
            if (what.startsWith("click:"))
                click(buttonNamed(f.player(), what.section(':', 1)));
        });
    }
}

// The switch settings of vellaro.conf, as a school's script would write them, in effect.
void configure(SessionFixture& f, const QByteArray& switches, const QByteArray& sound = {}) {
    writeFile(f.rig.appDir + QStringLiteral("/vellaro.conf"),
              "[switches]\n" + switches + "\n[sound]\n" + sound + "\n");
    f.config().load();
}

}  // namespace

class PlayModesTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void switchesAndClicks_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("played");
        QTest::addColumn<int>("actionCode");
        QTest::addColumn<bool>("paused");
        const QStringList a{"a.mp3"}, ab{"a.mp3", "b.mp3"}, abc{"a.mp3", "b.mp3", "c.mp3"};
        QTest::newRow("1: tab moves, select runs it")
            << 1 << QStringList{"tab@1", "select@2"} << ab << 2 << false;
        QTest::newRow("1: tab and select at one check drop the select")
            << 1 << QStringList{"tab+select@1"} << a << 2 << false;
        QTest::newRow("1: select runs the first highlight")
            << 1 << QStringList{"select@1"} << a << 1 << true;
        QTest::newRow("1: a click runs its button")
            << 1 << QStringList{"click:Skip@1"} << ab << 2 << false;
        QTest::newRow("2: the highlight moves after 3 s")
            << 2 << QStringList{"select@4"} << ab << 2 << false;
        QTest::newRow("2: select before the move")
            << 2 << QStringList{"select@2"} << a << 1 << true;
        QTest::newRow("2: tab does nothing") << 2 << QStringList{"tab@1"} << a << 2 << false;
        QTest::newRow("3: select before any click does nothing")
            << 3 << QStringList{"select@1", "tab@1.5"} << a << 0 << false;
        QTest::newRow("3: select repeats the last click")
            << 3 << QStringList{"click:Skip@1", "select@2"} << abc << 2 << false;
        QTest::newRow("4: a click runs its button without a hold")
            << 4 << QStringList{"click:Skip@1"} << ab << 2 << false;
        QTest::newRow("5: a click ends the timed pause, the next runs its button")
            << 5 << QStringList{"click:Skip@1", "click:Skip@2"} << ab << 2 << false;
    }

    void switchesAndClicks() {
        QFETCH(int, mode);
        QFETCH(QStringList, steps);
        QFETCH(QStringList, played);
        QFETCH(int, actionCode);
        QFETCH(bool, paused);
        SessionFixture f(sessionOptions(static_cast<qint16>(mode)));
        f.addPlaylist("A", {"a.mp3", "b.mp3", "c.mp3"});
        f.takeFirstLine();
        script(f, steps);
        if (mode == 4)
            f.at(0.5, [] { keyDown(Qt::Key_Space); });  // plays while held
        bool pausedAtEnd = false;
        f.at(5.9, [&] { pausedAtEnd = !f.player().parts().FramePaused->isHidden(); });
        QVERIFY(!f.play(6));
        QCOMPARE(f.played(), played);
        QCOMPARE(f.state().ActionCode, qint16(actionCode));
        QCOMPARE(pausedAtEnd, paused);
    }

    // With the settings as shipped (speech and button names on) each step's highlight is
    // painted before the song pauses for its word and the word starts: both take the GUI
    // thread milliseconds, which must not delay the paint.
    void theHighlightIsPaintedBeforeItsWord() {
        SessionFixture f(sessionOptions(1, 1, 1));
        f.addPlaylist("A", {"a.mp3"});
        f.takeFirstLine();
        QStringList order;
        qsizetype mediaCalls = 0;
        // The media calls made since the last entry, then `what`.
        auto log = [&](const QString& what) {
            const QStringList& calls = f.rig.media.calls;
            for (; mediaCalls < calls.size(); ++mediaCalls)
                order.append("media " + calls[mediaCalls]);
            order.append(what);
        };
        PaintLog paints(log);
        f.rig.speech.onSpeak = [&](const QString& text) { log("speak " + text); };
        for (double t : {2.0, 3.0, 4.0})
            f.at(t, [&] {
                log("tab");
                tapKey(Qt::Key_Space);
            });
        QVERIFY(!f.play(5));
        // After each tab: the new twin's paint, then the pause for the word, then the word.
        int tabs = 0;
        for (qsizetype i = 0; i < order.size(); ++i) {
            if (order[i] != "tab")
                continue;
            ++tabs;
            const qsizetype paint = order.indexOf(QRegularExpression("paint PicBut.*"), i);
            const qsizetype pause = order.indexOf("media pause", i);
            const qsizetype word = order.indexOf(QRegularExpression("speak .*"), i);
            QVERIFY2(paint > i && pause > paint && word > pause, qPrintable(order.join(", ")));
        }
        QCOMPARE(tabs, 3);
    }

    // A press that arrives while the player paints its bars (inside a yield, at the end of a
    // pass) steps at once: the loop looks at the switches only after its wait, which must not
    // sleep until the next frame or event. The loop sleeps as the real one does.
    void aPressDuringAPaintIsNotHeldToTheNextFrame() {
        SessionFixture f(sessionOptions(1));
        f.rig.events.frame = std::numeric_limits<double>::infinity();
        f.addPlaylist("A", {"a.mp3"});
        f.takeFirstLine();
        bool pressed = false;
        qint16 before = -1, soonAfter = -1;
        PaintWatch bars(f.player().parts().PicSong, [&] {
            if (pressed || f.elapsed() < 1)
                return;
            pressed = true;
            before = f.state().ActionCode;
            keyDown(Qt::Key_Space);
            // Well within the bars' next frame.
            f.rig.events.after(0.005, [&] { soonAfter = f.state().ActionCode; });
            f.rig.events.after(0.15, [] { keyUp(Qt::Key_Space); });
        });
        QVERIFY(!f.play(2));
        QVERIFY(pressed);
        QVERIFY2(soonAfter != before, qPrintable(QString::number(before)));
    }

    // Step scanning with spoken button names: a select made while the new button's name is
    // spoken chose that button, so it runs; only a select pending with the tab is dropped.
    void selectDuringTheWordRunsTheNewHighlight() {
        SessionFixture f(sessionOptions(1, 0, 1));
        f.rig.speech.secondsPerText = 2;
        f.addPlaylist("A", {"a.mp3", "b.mp3"});
        f.takeFirstLine();
        script(f, {"tab@1", "select@1.5"});
        QVERIFY(!f.play(4));
        QCOMPARE(f.state().ActionCode, qint16(kButtonSkip));
        QCOMPARE(f.played(), (QStringList{"a.mp3", "b.mp3"}));
    }

    // A timed step happens when it falls due, not at the frame after: each interval between
    // highlights is the period to the millisecond.
    void timedStepsKeepTheirPeriod() {
        Options o = sessionOptions(2);
        o.ScanSeconds = 1;
        SessionFixture f(o);
        f.addPlaylist("A", {"a.mp3"});
        f.takeFirstLine();
        QList<double> steps;
        ShowTimes watcher(f, steps);
        QVERIFY(!f.play(8));
        QVERIFY2(steps.size() >= 6, qPrintable(QString::number(steps.size())));
        for (qsizetype i = 1; i < steps.size(); ++i) {
            const double interval = steps[i] - steps[i - 1];
            QVERIFY2(interval >= 1.0 && interval < 1.002, qPrintable(QString::number(interval)));
        }
    }

    // The song labels name the entries over the skin; over a movie they would cover the
    // picture, whatever moves the highlight.
    void theSongLabelsStayOffTheMovie_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<bool>("shown");
        QTest::newRow("2: a movie through the timed steps")
            << 2 << "m.avi" << QStringList() << false;
        QTest::newRow("2: a song through the timed steps") << 2 << "s.mp3" << QStringList() << true;
        QTest::newRow("1: a movie through tab steps")
            << 1 << "m.avi" << QStringList{"tab@1", "tab@2", "tab@3"} << false;
        QTest::newRow("3: a movie paused by a click")
            << 3 << "m.avi" << QStringList{"click:Pause@1"} << false;
    }

    void theSongLabelsStayOffTheMovie() {
        QFETCH(int, mode);
        QFETCH(QString, entry);
        QFETCH(QStringList, steps);
        QFETCH(bool, shown);
        Options o = sessionOptions(static_cast<qint16>(mode));
        o.ScanSeconds = 1;
        SessionFixture f(o);
        f.addPlaylist("A", {entry});
        f.takeFirstLine();
        script(f, steps);
        PlayerScreen& p = f.player();
        QList<bool> seen;
        QList<qint16> highlighted;
        for (double t = 0.75; t < 4.5; t += 0.25)
            f.at(t, [&] {
                seen.append(!p.parts().LabPlaying->isHidden() ||
                            !p.parts().LabNextPlaying->isHidden());
                highlighted.append(f.state().ActionCode);
            });
        QVERIFY(!f.play(4.5));
        QCOMPARE(f.played(), QStringList{entry});
        QCOMPARE(seen, QList<bool>(seen.size(), shown));
        if (mode != 3)
            QVERIFY(highlighted.first() != highlighted.last());
    }

    void directModePlaysOnlyWhileHeld() {
        Options o = sessionOptions(4, 1);
        SessionFixture f(o);
        f.addPlaylist("A", {"a.mp3", "b.mp3"});
        f.takeFirstLine();
        QList<int> states;
        const QList<double> samples{0.5, 1.5, 2.5, 3.5, 4.5, 5.3, 5.8, 6.8, 7.4};
        for (double t : samples)
            f.at(t, [&] { states.append(f.player().media().playState()); });
        f.at(1, [] { keyDown(Qt::Key_Space); });
        f.at(2, [] { keyUp(Qt::Key_Space); });
        f.at(3, [&] { mouseDown(f.player().parts().PicSkin, Qt::RightButton); });
        f.at(4, [&] { mouseUp(f.player().parts().PicSkin, Qt::RightButton); });
        f.at(5, [] { keyDown(Qt::Key_Space); });
        // Another key's release ends the hold, though Space is still down.
        f.at(5.5, [] { tapKey(Qt::Key_A); });
        // A press on a button picture is no hold; its release is a click.
        f.at(6.5, [&] { mouseDown(f.player().parts().PicButSkip); });
        f.at(7, [&] { mouseUp(f.player().parts().PicButSkip); });
        // The skip stopped a; b comes with the next hold.
        f.at(7.2, [&] { keyDown(Qt::Key_Space); });
        QStringList playedBeforeHold;
        f.at(7.1, [&] { playedBeforeHold = f.played(); });
        QVERIFY(!f.play(7.5));
        QCOMPARE(states, (QList<int>{1, 2, 1, 2, 1, 2, 1, 1, 2}));
        QCOMPARE(playedBeforeHold, QStringList{"a.mp3"});
        QCOMPARE(f.played(), (QStringList{"a.mp3", "b.mp3"}));
        // Nothing is announced in this mode, whatever the settings say.
        QVERIFY(f.rig.speech.spoken.filter("Now Playing").isEmpty());
        QCOMPARE(f.options().Synth, qint16(0));
    }

    // The first step after the highlight starts waits the first step delay more; the rest keep
    // the period.
    void firstStepDelayHoldsTheFirstTimedStep() {
        Options o = sessionOptions(2);
        o.ScanSeconds = 1;
        SessionFixture f(o);
        configure(f, "FirstStepDelayMs=1500");
        f.addPlaylist("A", {"a.mp3"});
        f.takeFirstLine();
        QList<double> steps;
        ShowTimes watcher(f, steps);
        QVERIFY(!f.play(8));
        QVERIFY2(steps.size() >= 5, qPrintable(QString::number(steps.size())));
        QList<double> intervals;
        for (qsizetype i = 1; i < steps.size(); ++i)
            intervals.append(std::round((steps[i] - steps[i - 1]) * 100) / 100);
        QCOMPARE(intervals.first(), 2.5);
        QCOMPARE(intervals.mid(1), QList<double>(intervals.size() - 1, 1.0));
    }

    // A trembling hand: releases shorter than the grace keep the music going.
    void holdGraceKeepsTheDirectModePlaying() {
        Options o = sessionOptions(4);
        SessionFixture f(o);
        configure(f, "HoldGraceMs=300");
        f.addPlaylist("A", {"a.mp3"});
        f.takeFirstLine();
        QList<int> states;
        for (double t : {1.5, 2.1, 2.5, 3.5})
            f.at(t, [&] { states.append(f.player().media().playState()); });
        f.at(1, [] { keyDown(Qt::Key_Space); });
        f.at(2, [] { keyUp(Qt::Key_Space); });
        f.at(2.2, [] { keyDown(Qt::Key_Space); });
        f.at(3, [] { keyUp(Qt::Key_Space); });
        QVERIFY(!f.play(4));
        // Playing through the 0.2 s release; paused 0.3 s after the last one.
        QCOMPARE(states, (QList<int>{2, 2, 2, 1}));
    }

    // Acceptance time in step scanning: a tap counts for nothing, a held press steps once, at
    // the moment its time is up.
    void acceptanceTimeInStepScanning() {
        Options o = sessionOptions(1);
        SessionFixture f(o);
        // Not a whole number of frames: the pass must wake at the time, not at a frame.
        configure(f, "AcceptMs=190");
        f.addPlaylist("A", {"a.mp3"});
        // The picker's Enter too must be held.
        f.at(kPicked, [] { keyDown(Qt::Key_Return); });
        f.at(kPicked + 0.3, [] { keyUp(Qt::Key_Return); });
        QList<double> steps;
        ShowTimes watcher(f, steps);
        double downAt = 0;
        f.at(1, [] { tapKey(Qt::Key_Space); });
        f.at(2, [&] {
            downAt = f.rig.clock.t;
            keyDown(Qt::Key_Space);
        });
        f.at(2.5, [] { keyUp(Qt::Key_Space); });
        QVERIFY(!f.play(3));
        QCOMPARE(steps.size(), 2);  // the first highlight, then the one step
        QCOMPARE(std::round((steps[1] - downAt) * 1000) / 1000, 0.19);
    }

    // With the music under the words, a button's name no longer pauses the song.
    void buttonNamesDuckOrPause_data() {
        QTest::addColumn<QByteArray>("sound");
        QTest::addColumn<QStringList>("calls");
        QTest::newRow("default: paused for the word")
            << QByteArray() << QStringList{"pause", "play"};
        QTest::newRow("ducked under the word")
            << QByteArray("DuckUnderSpeech=1") << QStringList{"duck", "unduck"};
    }
    void buttonNamesDuckOrPause() {
        QFETCH(QByteArray, sound);
        QFETCH(QStringList, calls);
        SessionFixture f(sessionOptions(1, 0, 1));
        configure(f, "", sound);
        f.addPlaylist("A", {"a.mp3"});
        f.takeFirstLine();
        QStringList around;
        f.at(1, [&] {
            f.clearMediaLog();
            tapKey(Qt::Key_Space);
        });
        int state = 0;
        f.at(3, [&] {
            around = f.rig.media.calls;
            state = f.player().media().playState();
        });
        QVERIFY(!f.play(3.5));
        QCOMPARE(around, calls);
        QCOMPARE(state, kPlayStatePlaying);
    }

    // Each row also as the real loop sleeps: waking only for events and what the pass has due.
    void latchPeriodsRunAcrossEntries_data() { frameRows(); }
    void latchPeriodsRunAcrossEntries() {
        QFETCH(double, frame);
        Options o = sessionOptions(5);
        o.LatchSeconds = 3;
        SessionFixture f(o);
        f.rig.events.frame = frame;
        f.media("a.mp3", 2.5);
        f.addPlaylist("A", {"a.mp3", "b.mp3"});
        f.takeFirstLine();
        struct Sample {
            QString file;
            int state;
            bool paused;
        };
        QList<Sample> samples;
        for (double t : {0.5, 3.7, 4.2, 5.5})
            f.at(t, [&] {
                samples.append({QFileInfo(f.player().media().fileName()).fileName(),
                                f.player().media().playState(),
                                !f.player().parts().FramePaused->isHidden()});
            });
        f.at(1, [] { tapKey(Qt::Key_Space); });
        f.at(5, [] { tapKey(Qt::Key_Return); });
        QVERIFY(!f.play(6));
        QCOMPARE(samples.size(), 4);
        // The first entry pauses at once and waits for a press.
        QCOMPARE(samples[0].file, QStringLiteral("a.mp3"));
        QVERIFY(samples[0].paused);
        QCOMPARE(samples[0].state, kPlayStatePaused);
        // The period that began at 1 s goes on into b and ends at 4 s.
        QCOMPARE(samples[1].file, QStringLiteral("b.mp3"));
        QCOMPARE(samples[1].state, kPlayStatePlaying);
        QVERIFY(!samples[1].paused);
        QCOMPARE(samples[2].file, QStringLiteral("b.mp3"));
        QVERIFY(samples[2].paused);
        QCOMPARE(samples[3].state, kPlayStatePlaying);
        QVERIFY(!samples[3].paused);
    }

    void barsMoveByElapsedTime_data() {
        frameRows();
        QTest::newRow("24 frames a second") << 1.0 / 24;
    }

    void barsMoveByElapsedTime() {
        QFETCH(double, frame);
        SessionFixture f(sessionOptions(3));
        f.rig.events.frame = frame;
        f.addPlaylist("A", {"a.mp3"});
        SeededRandom random;
        random.seed(7);
        f.session().setRandomSource(&random);
        f.takeFirstLine();
        QList<qreal> tops;
        f.at(2, [&] {
            for (const auto& bar : f.player().parts().PicSong->bars())
                tops.append(bar.twips.top());
        });
        QVERIFY(!f.play(2.5));
        QCOMPARE(tops.size(), 20);

        // The same bars stepped on one by one until they show what the screen showed.
        SeededRandom again;
        again.seed(7);
        BarAnimation model(6100, 4200, again);
        auto modelTops = [&model] {
            QList<qreal> out;
            for (const BarColumn& c : model.columns())
                out.append(c.top);
            return out;
        };
        int steps = 0;
        while (modelTops() != tops && steps < 5000) {
            model.advance(1);
            ++steps;
        }
        const double played = 2 - f.playedAt()[0];
        const double perSecond = StepPacer::kBarStepsPerSecond;
        const double frameLate = std::isinf(frame) ? 1.0 / 60 : frame;
        QVERIFY2(steps >= (played - frameLate) * perSecond - 2 && steps <= played * perSecond + 2,
                 qPrintable(QString("%1 steps in %2 s").arg(steps).arg(played)));
    }

    // The bars get a new frame thirty times a second however often the loop wakes, and none
    // while the pause screen shows.
    void barsFramesComeAtTheirRateAndStopWhilePaused() {
        SessionFixture f(sessionOptions(3));
        f.rig.events.frame = 1.0 / 120;
        f.addPlaylist("A", {"a.mp3"});
        f.takeFirstLine();
        QList<QRectF> last;
        int playingFrames = 0;
        int pausedFrames = 0;
        bool paused = false;
        f.every(1.0 / 480, [&] {
            QList<QRectF> now;
            for (const auto& bar : f.player().parts().PicSong->bars())
                now.append(bar.twips);
            const double t = f.elapsed();
            if (now != last && t > 1 && t <= 2)
                ++playingFrames;
            if (now != last && t > 3)
                ++pausedFrames;
            last = now;
        });
        f.at(2.5, [&] { click(f.player().parts().PicButPause); });
        f.at(5.5, [&] { paused = !f.player().parts().FramePaused->isHidden(); });
        QVERIFY(!f.play(6));
        QVERIFY(paused);
        QVERIFY2(playingFrames >= FramePacer::kFramesPerSecond - 1 &&
                     playingFrames <= FramePacer::kFramesPerSecond + 1,
                 qPrintable(QString::number(playingFrames)));
        QCOMPARE(pausedFrames, 0);
    }
};

QTEST_MAIN(PlayModesTest)
#include "test_play_modes.moc"
