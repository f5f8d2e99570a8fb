// The two kinds of yield: the real one must wait without spinning; the scripted one must keep
// its clock and script as the scenario tests rely on.
#include <QElapsedTimer>
#include <QTimer>
#include <QtTest>
#include <limits>

#include "FakeClock.h"
#include "Fakes.h"
#include "ScriptedEventLoop.h"
#include "platform/PollLoop.h"
#include "platform/QtEventLoop.h"

using namespace vellaro;
using namespace vellaro::test;

class EventLoopsTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void waitingPassesSleepUntilTheirTime() {
        QtEventLoop loop;
        QElapsedTimer t;
        t.start();
        int passes = 0;
        while (t.elapsed() < 300) {
            loop.waitForEvent(0.1);
            ++passes;
        }
        // About three passes. A spinning wait makes tens of thousands.
        QVERIFY2(passes >= 2 && passes <= 5, qPrintable(QString::number(passes)));
    }

    // With nothing due only an event ends the wait: no tick at a frame, or any other rate.
    void waitingPassWithNothingDueSleepsUntilAnEvent() {
        QtEventLoop loop;
        bool fired = false;
        QTimer::singleShot(200, [&] { fired = true; });
        loop.waitForEvent(std::numeric_limits<double>::infinity());
        QVERIFY(fired);
    }

    void waitingPassReturnsForAPostedEvent() {
        QtEventLoop loop;
        bool delivered = false;
        QTimer::singleShot(0, [&] { delivered = true; });
        for (int i = 0; i < 5 && !delivered; ++i)
            loop.waitForEvent(1.0);
        QVERIFY(delivered);
    }

    void scriptedStepsRunAtTheirTimeInOrder() {
        FakeClock clock;
        RecordingExit exit;
        ScriptedEventLoop loop(clock, exit);
        QList<double> seen;
        QStringList order;
        loop.after(3.0, [&] {
            seen.append(clock.t);
            order.append("key down");
        });
        loop.after(3.1, [&] {
            seen.append(clock.t);
            order.append("key up");
        });
        loop.after(3.0, [&] { order.append("second at 3.0"); });
        double start = clock.t;
        while (order.size() < 3)
            loop.waitForEvent(1.0);
        QCOMPARE(order, (QStringList{"key down", "second at 3.0", "key up"}));
        QVERIFY(seen[0] - start >= 3.0 && seen[0] - start < 3.0 + loop.frame + 1e-9);
        QVERIFY(seen[1] - start >= 3.1 && seen[1] - start < 3.1 + loop.frame + 1e-9);
    }

    void plainYieldDoesNotMoveTheClock() {
        FakeClock clock;
        RecordingExit exit;
        ScriptedEventLoop loop(clock, exit);
        double t = clock.t;
        for (int i = 0; i < 100; ++i)
            loop.yield();
        QCOMPARE(clock.t, t);
    }

    void yieldAfterTheEndThrowsAndARunawayScenarioTimesOut() {
        FakeClock clock;
        RecordingExit exit;
        ScriptedEventLoop loop(clock, exit);
        loop.limit = clock.t + 1.0;
        QVERIFY_THROWS_EXCEPTION(ScenarioTimeout, for (;;) loop.waitForEvent(1.0));
        exit.endProgram();
        QVERIFY_THROWS_EXCEPTION(ProgramEnded, loop.yield());
    }

    // A handler gives up the running loops: they leave at their own next wait, not inside the
    // handler's yield (which would throw across the window system's delivery), and a later
    // loop runs on undisturbed.
    void abandonedLoopsLeaveAtTheirOwnLevel() {
        FakeClock clock;
        RecordingExit exit;
        ScriptedEventLoop events(clock, exit);
        PollLoop loop(events, clock);
        QStringList seen;
        loop.abandon();  // nothing runs: nothing to give up
        events.after(1.0, [&] {
            loop.abandon();
            loop.yield();  // the handler's own yield
            seen.append("handler done");
        });
        int passes = 0;
        const bool finished = loop.runAbandonable([&] {
            for (;;) {
                loop.waitForEvent();
                ++passes;
            }
        });
        QVERIFY(!finished);
        QCOMPARE(seen, QStringList{"handler done"});
        QVERIFY2(passes > 50 && passes <= 60, qPrintable(QString::number(passes)));

        loop.abandon();
        QVERIFY(loop.runAbandonable([&] {
            for (int i = 0; i < 3; ++i)
                loop.waitForEvent();
        }));
        loop.waitForEvent();  // outside the loops: never thrown
    }

    void fakeMediaFollowsTheClock() {
        FakeClock clock;
        FakeMediaEngine media(clock);
        media.lengths["/a.mp3"] = 10;
        media.unplayable << "/bad.mp3";
        media.setFileName("/a.mp3");
        media.play();
        QCOMPARE(media.playState(), kPlayStatePlaying);
        clock.t += 4;
        media.pause();
        QCOMPARE(media.playState(), kPlayStatePaused);
        clock.t += 100;  // paused time does not count
        media.play();
        clock.t += 5.9;
        QCOMPARE(media.playState(), kPlayStatePlaying);
        clock.t += 0.2;
        QCOMPARE(media.playState(), kPlayStateStopped);
        media.play();  // again from the start
        QCOMPARE(media.playState(), kPlayStatePlaying);
        media.setFileName("/bad.mp3");
        media.play();
        QCOMPARE(media.playState(), kPlayStateStopped);
        QCOMPARE(media.lastError(), MediaError::FileUnplayable);
    }
};

QTEST_GUILESS_MAIN(EventLoopsTest)
#include "test_event_loops.moc"
