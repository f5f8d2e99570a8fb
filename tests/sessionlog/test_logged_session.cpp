// The session log of the real window on the fake clock: what a timed-scanning session writes,
// from the picker's first line to the Quit that ends it, what the report makes of it, and a
// disk that takes nothing, where the session plays on and the carer hears of it once.
#include <QDate>
#include <QDir>
#include <QPushButton>
#include <QtTest>

#include "FileBytes.h"
#include "FileSizeLimit.h"
#include "Input.h"
#include "SessionFixture.h"
#include "app/MainMenuPanel.h"
#include "app/Vellaro.h"
#include "base/RunState.h"
#include "sessionlog/LogFiles.h"
#include "sessionlog/LogReader.h"
#include "sessionlog/ReportNumbers.h"
#include "sessionlog/SessionReportScreen.h"
#include "skins/PlayerScreen.h"

using namespace vellaro;
using namespace vellaro::test;

namespace {

QList<LoggedSession> todaysSessions(const SessionFixture& f) {
    return parseSessionLog(fileBytes(AppFolders::portable(f.rig.appDir).logs + '/' +
                                     logFileName(QDate::currentDate())));
}

}  // namespace

class LoggedSessionTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void aTimedScanningSession() {
        Options o = sessionOptions(2);
        o.ScanSeconds = 1;
        SessionFixture f(o);
        f.media("a.mp3", 20);
        f.addPlaylist("A", {"a.mp3", "b.mp3"});
        f.takeFirstLine();
        f.at(2.5, [] { keyDown(Qt::Key_Return); });
        f.at(2.6, [] { keyUp(Qt::Key_Return); });
        f.at(3.0, [] { keyDown(Qt::Key_Space); });
        f.at(3.2, [] { keyDown(Qt::Key_Return); });  // while Space is held: not taken
        f.at(3.3, [] { keyUp(Qt::Key_Return); });
        f.at(3.4, [] { keyUp(Qt::Key_Space); });
        QVERIFY(!f.play(6));

        const QList<LoggedSession> sessions = todaysSessions(f);
        QCOMPARE(sessions.size(), 1);
        const LoggedSession& s = sessions[0];
        QVERIFY(s.ended);  // Quit ends the session's lines
        QCOMPARE(s.settings.mode, qint16(2));
        QCOMPARE(s.settings.scanSeconds, qint16(1));
        QCOMPARE(s.playlists, QStringList{"A"});
        QCOMPARE(s.highlights.at(0).where, QStringLiteral("picker"));
        QCOMPARE(s.highlights.at(0).what, QStringLiteral("A"));
        QCOMPARE(s.highlights.at(1).what, QStringLiteral("Pause"));

        // The picker's select, the player's, Space, and an Enter while Space was held.
        QCOMPARE(s.presses.size(), 4);
        QCOMPARE(s.presses[0].where, QStringLiteral("picker"));
        QCOMPARE(s.presses[1].which, QStringLiteral("select"));
        QCOMPARE(qRound(s.presses[1].hold * 10), 1);
        QCOMPARE(s.presses[2].which, QStringLiteral("tab"));
        QVERIFY(s.presses[2].taken);
        QVERIFY(!s.presses[3].taken);

        // The select in the player chose what was highlighted when it went down.
        QCOMPARE(s.choices.size(), 2);
        QCOMPARE(s.choices[0].what, QStringLiteral("A"));
        QCOMPARE(s.choices[1].where, QStringLiteral("player"));
        QCOMPARE(s.choices[1].what, s.presses[1].highlight);
        const Report r = buildReport(sessions, QDate::currentDate(), QDate::currentDate());
        QCOMPARE(r.reactions.size(), 2);
        for (double reaction : r.reactions)
            QVERIFY2(reaction > 0 && reaction < 1, qPrintable(QString::number(reaction)));

        // Entry names only, and the time each played.
        QVERIFY(!s.entries.isEmpty());
        QCOMPARE(s.entries[0].name, QStringLiteral("a.mp3"));
        QCOMPARE(s.entries[0].kind, QStringLiteral("song"));
        QVERIFY(s.entries[0].played > 1);
        const QByteArray bytes = fileBytes(AppFolders::portable(f.rig.appDir).logs + '/' +
                                           logFileName(QDate::currentDate()));
        QVERIFY(!bytes.contains(f.rig.appDir.toUtf8()));
    }

    void offInVellaroConfWritesNothing() {
        SessionFixture f(sessionOptions(1));
        writeFile(f.rig.appDir + "/vellaro.conf", "[log]\nEnabled=0\n");
        f.w = f.rig.makeWindow();
        f.w->showAndActivate();
        f.addPlaylist("A", {"a.mp3"});
        f.takeFirstLine();
        QVERIFY(!f.play(3));
        QVERIFY(f.played().contains("a.mp3"));
        QVERIFY(!QDir(AppFolders::portable(f.rig.appDir).logs).exists());
    }

    void theSwitchFiltersOfVellaroConfAreRecorded() {
        SessionFixture f(sessionOptions(1));
        writeFile(f.rig.appDir + "/vellaro.conf",
                  "[switches]\nAcceptMs=120\nIgnoreRepeatMs=300\nFirstStepDelayMs=1500\n"
                  "HoldGraceMs=250\n");
        f.w = f.rig.makeWindow();
        f.w->showAndActivate();
        f.addPlaylist("A", {"a.mp3"});
        f.takeFirstLine();
        QVERIFY(!f.play(3));
        const QList<LoggedSession> sessions = todaysSessions(f);
        QCOMPARE(sessions.size(), 1);
        const SessionSettings& set = sessions[0].settings;
        QCOMPARE(set.acceptMs, 120);
        QCOMPARE(set.ignoreRepeatMs, 300);
        QCOMPARE(set.firstStepDelayMs, 1500);
        QCOMPARE(set.holdGraceMs, 250);
    }

    // Presses that the switch filter drops are logged as not taken, whatever dropped them.
    void pressesTheFilterDropsAreNotTaken_data() {
        QTest::addColumn<QByteArray>("filters");
        QTest::addColumn<QList<QPointF>>("presses");  // Space down and up, from the start
        QTest::addColumn<QList<bool>>("taken");
        QTest::newRow("held past the acceptance time")
            << QByteArray("AcceptMs=120") << QList<QPointF>{{1.0, 1.2}} << QList<bool>{true};
        QTest::newRow("shorter than the acceptance time")
            << QByteArray("AcceptMs=120") << QList<QPointF>{{1.0, 1.05}, {1.5, 1.7}}
            << QList<bool>{false, true};
        QTest::newRow("too soon after a counted press")
            << QByteArray("IgnoreRepeatMs=300") << QList<QPointF>{{1.0, 1.1}, {1.2, 1.3}}
            << QList<bool>{true, false};
    }
    void pressesTheFilterDropsAreNotTaken() {
        QFETCH(QByteArray, filters);
        QFETCH(QList<QPointF>, presses);
        QFETCH(QList<bool>, taken);
        SessionFixture f(sessionOptions(1));
        writeFile(f.rig.appDir + "/vellaro.conf", "[switches]\n" + filters + "\n");
        f.w = f.rig.makeWindow();
        f.w->showAndActivate();
        f.addPlaylist("A", {"a.mp3"});
        // Held long enough for any acceptance time: the picker's line is taken.
        f.at(kPicked, [] { keyDown(Qt::Key_Return); });
        f.at(kPicked + 0.2, [] { keyUp(Qt::Key_Return); });
        for (const QPointF& p : presses) {
            f.at(p.x(), [] { keyDown(Qt::Key_Space); });
            f.at(p.y(), [] { keyUp(Qt::Key_Space); });
        }
        QVERIFY(!f.play(3));

        const QList<LoggedSession> sessions = todaysSessions(f);
        QCOMPARE(sessions.size(), 1);
        QList<bool> logged;
        for (const LoggedPress& p : sessions[0].presses)
            if (p.which == QLatin1String("tab"))
                logged.append(p.taken);
        QCOMPARE(logged, taken);
        const Report r = buildReport(sessions, QDate::currentDate(), QDate::currentDate());
        QCOMPARE(r.sessions[0].pressesDropped, int(taken.count(false)));
        QCOMPARE(r.sessions[0].pressesTaken, int(taken.count(true)) + 1);
    }

    // The day's file stays open between sessions: after a clear, the next session must make a
    // new one, not write on into the removed file, and the report must show it.
    void aSessionAfterTheLogIsClearedIsLoggedAndReported() {
        SessionFixture f(sessionOptions(3));
        f.addPlaylist("A", {"a.mp3"});
        f.takeFirstLine();
        f.at(1.0, [&] { click(f.player().parts().PicButQuit); });
        QVERIFY(f.play(20));
        QCOMPARE(todaysSessions(f).size(), 1);

        f.w->FrameMainMenu->CmdSessionReport->click();
        f.rig.messages.answers = {MessageAnswer::Ok};
        f.w->FrameSessionReport->CmdClearLog->click();
        QVERIFY(todaysSessions(f).isEmpty());
        f.w->FrameSessionReport->CmdBack->click();

        f.at(f.elapsed() + kPicked, [] { tapKey(Qt::Key_Return); });
        f.at(f.elapsed() + 1.0, [&] { click(f.player().parts().PicButQuit); });
        QVERIFY(f.play(20));
        const QList<LoggedSession> sessions = todaysSessions(f);
        QCOMPARE(sessions.size(), 1);
        QVERIFY(sessions[0].ended);
        f.w->FrameMainMenu->CmdSessionReport->click();
        QCOMPARE(f.w->FrameSessionReport->report().sessions.size(), 1);
    }

    // As root no permission keeps a file from being written: a limit of no bytes stands in
    // for a full disk.
    void aDiskThatTakesNothingDropsTheLogAndTellsTheCarerOnce() {
        SessionFixture f(sessionOptions(1));
        f.addPlaylist("A", {"a.mp3", "b.mp3"});
        f.takeFirstLine();
        f.at(1.0, [] { tapKey(Qt::Key_Space); });
        bool played = false;
        {
            const FileSizeLimit full(0);
            played = !f.play(4);
        }
        QVERIFY(played);
        QVERIFY(f.played().contains("a.mp3"));
        QCOMPARE(f.rig.messages.shown.size(), 0);
        QVERIFY(todaysSessions(f).isEmpty());

        f.w->showMainMenu();
        f.w->FrameMainMenu->CmdSessionReport->click();
        QVERIFY(f.w->FrameSessionReport->isVisible());
        QCOMPARE(f.rig.messages.shown.size(), 1);
        QVERIFY(f.rig.messages.shown[0].text.startsWith("The session log could not be written"));
        QVERIFY(!f.w->FrameSessionReport->LabLogProblem->text().isEmpty());
        f.w->FrameSessionReport->CmdBack->click();
        QVERIFY(f.w->FrameMainMenu->isVisible());
        f.w->FrameMainMenu->CmdSessionReport->click();
        QCOMPARE(f.rig.messages.shown.size(), 1);
    }
};

QTEST_MAIN(LoggedSessionTest)
#include "test_logged_session.moc"
