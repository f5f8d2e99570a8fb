// The session log's writer: scripted sessions on the fake clock to the lines of the day's
// file, a program killed mid-session, a full disk and a folder that takes no files, the days
// kept, and the reader that gives the sessions back.
#include <sys/resource.h>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimeZone>
#include <QtTest>
#include <csignal>

#include "ChildCase.h"
#include "FakeClock.h"
#include "FileBytes.h"
#include "FileSizeLimit.h"
#include "sessionlog/FlatJson.h"
#include "sessionlog/LogConfig.h"
#include "sessionlog/LogFiles.h"
#include "sessionlog/LogLine.h"
#include "sessionlog/LogReader.h"
#include "sessionlog/SessionLog.h"

using namespace vellaro;
using namespace vellaro::test;

namespace {

const QDate kDay(2026, 3, 2);
const QDateTime kStart(kDay, QTime(9, 30), QTimeZone(3600));

QByteArray startLine(int mode) {
    return QStringLiteral(
               "{\"ev\":\"start\",\"t\":1000.000,\"wall\":\"2026-03-02T09:30:00.000+01:00\","
               "\"mode\":%1,\"scanSeconds\":3,\"latchSeconds\":10,\"speech\":true,"
               "\"auditoryScan\":true,\"acceptMs\":0,\"ignoreRepeatMs\":0,"
               "\"firstStepDelayMs\":0,\"holdGraceMs\":0}")
        .arg(mode)
        .toUtf8();
}

LoggedSwitch switchNamed(const QString& name) {
    if (name == "tab")
        return LoggedSwitch::Tab;
    if (name == "select")
        return LoggedSwitch::Select;
    if (name == "mouse")
        return LoggedSwitch::Mouse;
    return LoggedSwitch::Other;
}

// A step is "seconds after the start|call|arguments...", separated by "|".
void runScript(SessionLog& log, FakeClock& clock, const QStringList& steps) {
    for (const QString& step : steps) {
        const QStringList f = step.split('|');
        clock.t = 1000 + f[0].toDouble();
        const QString& call = f[1];
        if (call == "start") {
            SessionSettings settings;
            settings.mode = static_cast<qint16>(f[2].toInt());
            log.sessionStarted(settings);
        } else if (call == "playlist") {
            log.playlistChosen(f[2], f.value(3) == "cd");
        } else if (call == "press") {
            log.switchPressed(switchNamed(f[2]));
        } else if (call == "release") {
            log.switchReleased(switchNamed(f[2]), f[3] == "taken");
        } else if (call == "highlight") {
            log.highlighted(f[2], f[3].toInt(), f[4]);
        } else if (call == "choose") {
            log.chose(f[2], f[3]);
        } else if (call == "media") {
            log.mediaStarted(f[2], f[3]);
        } else if (call == "pause") {
            log.mediaPaused();
        } else if (call == "resume") {
            log.mediaResumed();
        } else if (call == "mediaEnd") {
            log.mediaEnded();
        } else if (call == "say") {
            log.announced(f[2]);
        } else if (call == "end") {
            log.sessionEnded();
        } else {
            qFatal("unknown step %s", qPrintable(step));
        }
    }
}

// A line as the table writes it: single quotes stand for double ones.
QByteArray j(const char* text) {
    return QByteArray(text).replace('\'', '"');
}

QList<QByteArray> linesOf(const QByteArray& bytes) {
    QList<QByteArray> lines = bytes.split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

struct LogRig {
    QTemporaryDir dir;
    FakeClock clock;
    QDateTime wall = kStart;
    QString folder = AppFolders::portable(dir.path()).logs;
    SessionLog log{clock, [this] { return wall; }, folder};
    QByteArray day(const QDate& d = kDay) const { return fileBytes(folder + '/' + logFileName(d)); }
};

}  // namespace

class SessionLogTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void scriptedSessions_data() {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QList<QByteArray>>("lines");
        QTest::newRow("a timed-scanning choice")
            << QStringList{"0|start|2",
                           "0.5|playlist|Childrens Music",
                           "1|highlight|player|1|Pause",
                           "3|highlight|player|2|Skip",
                           "3.75|press|select",
                           "3.9|release|select|taken",
                           "3.8|choose|player|Skip",
                           "4|media|big_top.mp3|song",
                           "64|mediaEnd",
                           "70|end"}
            << QList<QByteArray>{
                   startLine(2),
                   j("{'ev':'playlist','t':1000.500,'name':'Childrens Music','cd':false}"),
                   j("{'ev':'highlight','t':1001.000,'where':'player','pos':1,'what':'Pause'}"),
                   j("{'ev':'highlight','t':1003.000,'where':'player','pos':2,'what':'Skip'}"),
                   j("{'ev':'press','t':1003.750,'switch':'select','where':'player','highlight':'"
                     "Skip'}"),
                   j("{'ev':'release','t':1003.900,'switch':'select','hold':0.150,'taken':true}"),
                   j("{'ev':'choose','t':1003.800,'where':'player','what':'Skip'}"),
                   j("{'ev':'entry','t':1004.000,'name':'big_top.mp3','kind':'song'}"),
                   j("{'ev':'entryEnd','t':1064.000,'name':'big_top.mp3','played':60.000}"),
                   j("{'ev':'end','t':1070.000}")};
        // The window system shows one press to the control and to each parent in turn.
        QTest::newRow("a press seen twice counts once, a release without a press is none")
            << QStringList{"0|start|1",
                           "1|press|tab",
                           "1.01|press|tab",
                           "1.2|release|tab|taken",
                           "1.3|release|tab|taken",
                           "2|release|select|taken",
                           "3|end"}
            << QList<QByteArray>{
                   startLine(1), j("{'ev':'press','t':1001.000,'switch':'tab'}"),
                   j("{'ev':'release','t':1001.200,'switch':'tab','hold':0.200,'taken':true}"),
                   j("{'ev':'end','t':1003.000}")};
        QTest::newRow("a press the filters dropped, while another switch is held")
            << QStringList{"0|start|1",
                           "1|press|select",
                           "1.5|press|tab",
                           "1.6|release|tab|dropped",
                           "2|release|select|taken",
                           "2.5|press|mouse",
                           "2.6|release|mouse|taken",
                           "3|press|other",
                           "3.1|release|other|taken",
                           "4|end"}
            << QList<QByteArray>{
                   startLine(1),
                   j("{'ev':'press','t':1001.000,'switch':'select'}"),
                   j("{'ev':'press','t':1001.500,'switch':'tab'}"),
                   j("{'ev':'release','t':1001.600,'switch':'tab','hold':0.100,'taken':false}"),
                   j("{'ev':'release','t':1002.000,'switch':'select','hold':1.000,'taken':true}"),
                   j("{'ev':'press','t':1002.500,'switch':'mouse'}"),
                   j("{'ev':'release','t':1002.600,'switch':'mouse','hold':0.100,'taken':true}"),
                   j("{'ev':'press','t':1003.000,'switch':'other'}"),
                   j("{'ev':'release','t':1003.100,'switch':'other','hold':0.100,'taken':true}"),
                   j("{'ev':'end','t':1004.000}")};
        QTest::newRow("listening leaves the pauses out; the next entry and the end close one")
            << QStringList{"0|start|4", "1|media|a.wav|song",   "11|pause", "12|pause", "20|resume",
                           "21|resume", "30|media|b.avi|movie", "35|pause", "40|end"}
            << QList<QByteArray>{startLine(4),
                                 j("{'ev':'entry','t':1001.000,'name':'a.wav','kind':'song'}"),
                                 j("{'ev':'entryEnd','t':1030.000,'name':'a.wav','played':20.000}"),
                                 j("{'ev':'entry','t':1030.000,'name':'b.avi','kind':'movie'}"),
                                 j("{'ev':'entryEnd','t':1040.000,'name':'b.avi','played':5.000}"),
                                 j("{'ev':'end','t':1040.000}")};
        QTest::newRow("nothing is written outside a session")
            << QStringList{"0|press|tab",
                           "0.1|release|tab|taken",
                           "0.2|media|gong.wav|song",
                           "0.3|say|Hello",
                           "0.4|end",
                           "1|start|3",
                           "2|say|Now Playing the Song Big Top",
                           "3|end",
                           "4|press|select",
                           "5|highlight|picker|1|A",
                           "6|mediaEnd"}
            << QList<QByteArray>{
                   startLine(3).replace("1000.000", "1001.000"),
                   j("{'ev':'say','t':1002.000,'text':'Now Playing the Song Big Top'}"),
                   j("{'ev':'end','t':1003.000}")};
        QTest::newRow("names with quotes, backslashes and line breaks stay on one line")
            << QStringList{"0|start|3", "1|playlist|Tom & \"best\"\\mix|cd", "2|say|two\nlines",
                           "3|end"}
            << QList<QByteArray>{
                   startLine(3),
                   j("{'ev':'playlist','t':1001.000,'name':'Tom & \\\"best\\\"\\\\mix','cd':true}"),
                   j("{'ev':'say','t':1002.000,'text':'two\\u000alines'}"),
                   j("{'ev':'end','t':1003.000}")};
        QTest::newRow("a new start ends the session before it")
            << QStringList{"0|start|1", "1|media|a.mp3|song", "5|start|2", "6|end"}
            << QList<QByteArray>{startLine(1),
                                 j("{'ev':'entry','t':1001.000,'name':'a.mp3','kind':'song'}"),
                                 j("{'ev':'entryEnd','t':1005.000,'name':'a.mp3','played':4.000}"),
                                 j("{'ev':'end','t':1005.000}"),
                                 startLine(2).replace("1000.000", "1005.000"),
                                 j("{'ev':'end','t':1006.000}")};
    }
    void scriptedSessions() {
        QFETCH(QStringList, steps);
        QFETCH(QList<QByteArray>, lines);
        LogRig rig;
        runScript(rig.log, rig.clock, steps);
        const QList<QByteArray> written = linesOf(rig.day());
        for (qsizetype i = 0; i < qMin(written.size(), lines.size()); ++i)
            QCOMPARE(written[i], lines[i]);
        QCOMPARE(written.size(), lines.size());
        QCOMPARE(rig.log.problem(), QString());
    }

    // The reader's own JSON: what the writer writes, what JSON allows in a flat object, and
    // what a line cut short or from elsewhere looks like.
    void theLogsSettingInVellaroConf_data() {
        QTest::addColumn<QByteArray>("file");  // "-": no file
        QTest::addColumn<bool>("enabled");
        QTest::newRow("no file") << QByteArray("-") << true;
        QTest::newRow("no [log]") << QByteArray("[switches]\nAcceptMs=100\n") << true;
        QTest::newRow("off") << QByteArray("[log]\nEnabled=0\n") << false;
        QTest::newRow("off, in words") << QByteArray("[log]\r\nEnabled = false\r\n") << false;
        QTest::newRow("on") << QByteArray("[log]\nEnabled=1\n") << true;
        QTest::newRow("a bad value") << QByteArray("[log]\nEnabled=maybe\n") << true;
        QTest::newRow("in another section") << QByteArray("[sound]\nEnabled=0\n") << true;
    }
    void theLogsSettingInVellaroConf() {
        QFETCH(QByteArray, file);
        QFETCH(bool, enabled);
        QTemporaryDir dir;
        if (file != "-")
            writeFile(dir.path() + "/vellaro.conf", file);
        QCOMPARE(readLogEnabled(AppFolders::portable(dir.path())), enabled);
        // Saving the other value keeps every other section and key.
        QVERIFY(saveLogEnabled(AppFolders::portable(dir.path()), !enabled));
        QCOMPARE(readLogEnabled(AppFolders::portable(dir.path())), !enabled);
        if (file.contains("AcceptMs")) {
            const QSettings conf(dir.path() + "/vellaro.conf", QSettings::IniFormat);
            QCOMPARE(conf.value("switches/AcceptMs").toInt(), 100);
        }
    }

    void flatJsonLines_data() {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("text");   // the value of "a" when it is a string
        QTest::addColumn<double>("number");  // the value of "n"
        QTest::newRow("escapes") << QByteArray("{\"a\":\"q\\\"b\\\\s\\/\\u00e9\\n\\t\",\"n\":2}")
                                 << true << QString("q\"b\\s/\u00e9\n\t") << 2.0;
        QTest::newRow("a pair of halves") << QByteArray("{\"a\":\"\\ud83d\\ude00\"}") << true
                                          << QString::fromUtf8("\xf0\x9f\x98\x80") << 0.0;
        QTest::newRow("plain UTF-8") << QByteArray("{\"a\":\"caf\xc3\xa9\"}") << true
                                     << QString::fromUtf8("caf\xc3\xa9") << 0.0;
        QTest::newRow("spaces and a CR") << QByteArray(" { \"a\" : \"x\" , \"n\" : -1.25e2 } \r")
                                         << true << QString("x") << -125.0;
        QTest::newRow("literals") << QByteArray("{\"t\":true,\"f\":false,\"z\":null,\"n\":1}")
                                  << true << QString() << 1.0;
        QTest::newRow("empty") << QByteArray("{}") << true << QString() << 0.0;
        QTest::newRow("nested") << QByteArray("{\"a\":{\"b\":1}}") << false << QString() << 0.0;
        QTest::newRow("an array") << QByteArray("{\"a\":[1]}") << false << QString() << 0.0;
        QTest::newRow("cut short")
            << QByteArray("{\"a\":\"x\",\"n\":1") << false << QString() << 0.0;
        QTest::newRow("cut in a string") << QByteArray("{\"a\":\"x") << false << QString() << 0.0;
        QTest::newRow("more after it")
            << QByteArray("{\"a\":\"x\"} {") << false << QString() << 0.0;
        QTest::newRow("a bad literal") << QByteArray("{\"a\":tru}") << false << QString() << 0.0;
        QTest::newRow("a bad number") << QByteArray("{\"n\":1.2.3}") << true << QString() << 0.0;
        QTest::newRow("a raw line break")
            << QByteArray("{\"a\":\"x\ny\"}") << false << QString() << 0.0;
        QTest::newRow("nothing") << QByteArray() << false << QString() << 0.0;
    }
    void flatJsonLines() {
        QFETCH(QByteArray, line);
        QFETCH(bool, ok);
        QFETCH(QString, text);
        QFETCH(double, number);
        FlatJsonObject o;
        QCOMPARE(o.parse(line), ok);
        QCOMPARE(o.text("a"), text);
        QCOMPARE(o.number("n"), number);
    }

    void whatTheWriterEscapesComesBack() {
        const QString text =
            QString::fromUtf8("tab\there \"q\" back\\ \x01 \xe2\x82\xac \xf0\x9f\x98\x80");
        // The object reads its values out of the line, so the line must outlive it.
        const QByteArray line = LogLine("say", 1).add("text", text).finish();
        FlatJsonObject o;
        QVERIFY(o.parse(line));
        QCOMPARE(o.text("text"), text);
    }

    void theReaderGivesTheSessionBack() {
        LogRig rig;
        runScript(rig.log, rig.clock,
                  {"0|start|2", "0.5|playlist|Favourites", "1|highlight|player|2|Skip",
                   "2|press|select", "2.3|release|select|dropped", "2.5|press|select",
                   "3|choose|player|Skip", "3.25|release|select|taken", "4|media|a.mp3|song",
                   "9|pause", "10|say|Skip", "11|resume", "14|mediaEnd", "20|end"});
        const QList<LoggedSession> sessions = parseSessionLog(rig.day());
        QCOMPARE(sessions.size(), 1);
        const LoggedSession& s = sessions[0];
        QCOMPARE(s.started, kStart);
        QVERIFY(s.ended);
        QCOMPARE(s.seconds(), 20.0);
        QCOMPARE(s.settings.mode, qint16(2));
        QCOMPARE(s.playlists, QStringList{"Favourites"});
        QCOMPARE(s.presses.size(), 2);
        QCOMPARE(s.presses[0].hold, 0.3);
        QCOMPARE(s.presses[0].taken, false);
        QCOMPARE(s.presses[1].hold, 0.75);
        QCOMPARE(s.presses[1].taken, true);
        QCOMPARE(s.presses[1].highlight, QStringLiteral("Skip"));
        QCOMPARE(s.choices.size(), 1);
        QCOMPARE(s.entries.size(), 1);
        QCOMPARE(s.entries[0].played, 8.0);
        QCOMPARE(s.announcements, 1);
        QCOMPARE(s.wallAt(1010), kStart.addSecs(10));
    }

    // What a killed program or a full disk leaves: a cut-off last line and no end.
    void theReaderPassesOverWhatIsNotWhole() {
        const QByteArray bytes = "not json\n" + startLine(1) + "\n" +
                                 j("{'ev':'entry','t':1002.000,'name':'a.mp3','kind':'song'}\n"
                                   "{'ev':'press','t':1003.000,'switch':'tab'}\n"
                                   "{'ev':'future','t':1004.000}\n"
                                   "{'ev':'release','t':1005.000,'switch':'tab','hold':2.0");
        const QList<LoggedSession> sessions = parseSessionLog(bytes);
        QCOMPARE(sessions.size(), 1);
        const LoggedSession& s = sessions[0];
        QVERIFY(!s.ended);
        QCOMPARE(s.t1, 1004.0);
        QCOMPARE(s.presses.size(), 1);
        QCOMPARE(s.presses[0].hold, -1.0);
        QCOMPARE(s.entries[0].played, 2.0);
    }

    // A session that runs past midnight stays in the file of the day it started on.
    void aSessionStaysInTheFileOfItsFirstDay() {
        LogRig rig;
        rig.wall = QDateTime(kDay, QTime(23, 59, 50));
        runScript(rig.log, rig.clock, {"0|start|1"});
        rig.wall = rig.wall.addSecs(20);
        runScript(rig.log, rig.clock, {"20|say|late", "21|end", "30|start|1", "31|end"});
        QCOMPARE(linesOf(rig.day()).size(), 3);
        QCOMPARE(linesOf(rig.day(kDay.addDays(1))).size(), 2);
    }

    void daysAreKeptForAYear_data() {
        QTest::addColumn<QDate>("day");
        QTest::addColumn<QDate>("today");
        QTest::addColumn<bool>("expired");
        QTest::newRow("today") << kDay << kDay << false;
        QTest::newRow("a year ago today") << QDate(2025, 3, 2) << kDay << false;
        QTest::newRow("a year and a day ago") << QDate(2025, 3, 1) << kDay << true;
        QTest::newRow("after a leap day") << QDate(2024, 2, 28) << QDate(2025, 2, 28) << false;
        QTest::newRow("a day from a wrong clock's future") << kDay.addDays(3) << kDay << false;
    }
    void daysAreKeptForAYear() {
        QFETCH(QDate, day);
        QFETCH(QDate, today);
        QFETCH(bool, expired);
        QCOMPARE(logDayExpired(day, today), expired);
    }

    // Ages count from today or the newest day logged, whichever is earlier: a clock that jumps
    // ahead removes no history, and one that is behind removes less.
    void aWrongClockRemovesNoHistory_data() {
        QTest::addColumn<QList<int>>("days");  // files, in days from kDay
        QTest::addColumn<int>("today");        // the wall clock, in days from kDay
        QTest::addColumn<QList<int>>("kept");
        const QList<int> tenDays{-9, -8, -7, -6, -5, -4, -3, -2, -1, 0};
        QTest::newRow("the right clock") << tenDays << 1 << tenDays;
        QTest::newRow("the clock 400 days ahead") << tenDays << 400 << tenDays;
        QTest::newRow("a day really old goes") << QList<int>{-400, 0} << 1 << QList<int>{0};
        QTest::newRow("ahead, a day old by the newest still goes")
            << QList<int>{-400, 0} << 400 << QList<int>{0};
        QTest::newRow("the clock behind") << QList<int>{-400, 0} << -200 << QList<int>{-400, 0};
    }
    void aWrongClockRemovesNoHistory() {
        QFETCH(QList<int>, days);
        QFETCH(int, today);
        QFETCH(QList<int>, kept);
        LogRig rig;
        QVERIFY(QDir().mkpath(rig.folder));
        for (int d : days)
            writeFile(rig.folder + '/' + logFileName(kDay.addDays(d)), "x\n");
        removeExpiredLogs(rig.folder, kDay.addDays(today));
        QList<QDate> expected;
        for (int d : kept)
            expected.append(kDay.addDays(d));
        QCOMPARE(loggedDays(rig.folder), expected);
    }

    // A session's start removes the expired days; clearing removes every day; other files stay.
    void oldDaysGoAtAStartAndClearingTakesOnlyTheLog() {
        LogRig rig;
        QVERIFY(QDir().mkpath(rig.folder));
        // Yesterday's is the newest: a year before it, 2025-03-01, is kept.
        for (const char* name : {"2025-02-28.jsonl", "2025-03-01.jsonl", "2026-03-01.jsonl",
                                 "notes.txt", "2025-13-01.jsonl", "2020-01-01.jsonl.bak"})
            writeFile(rig.folder + '/' + name, "x\n");
        runScript(rig.log, rig.clock, {"0|start|1", "1|end"});
        QCOMPARE(loggedDays(rig.folder),
                 (QList<QDate>{QDate(2025, 3, 1), QDate(2026, 3, 1), kDay}));
        QCOMPARE(clearLogs(rig.folder), QString());
        QCOMPARE(QDir(rig.folder).entryList(QDir::Files),
                 (QStringList{"2020-01-01.jsonl.bak", "2025-13-01.jsonl", "notes.txt"}));
    }

    // The disk fills in the middle of a line: the file keeps its whole lines, the log stops
    // for good (even once there is room again) and says so once.
    void aFullDiskDropsTheLogAndToldOnce() {
        LogRig rig;
        runScript(rig.log, rig.clock, {"0|start|2", "1|say|first words"});
        const qint64 before = rig.day().size();
        {
            const FileSizeLimit full(before + 20);
            runScript(rig.log, rig.clock,
                      {"2|say|a sentence long enough to go past the end of the disk"});
        }
        runScript(rig.log, rig.clock, {"3|say|room again", "4|end", "5|start|2"});
        QCOMPARE(rig.day().size(), before);
        QVERIFY(rig.day().endsWith('\n'));
        QVERIFY2(rig.log.problem().startsWith("The session log could not be written ("),
                 qPrintable(rig.log.problem()));
        QVERIFY(rig.log.takeProblemNotice());
        QVERIFY(!rig.log.takeProblemNotice());
        QCOMPARE(parseSessionLog(rig.day()).size(), 1);
    }

    void aFolderThatCannotBeMadeDropsTheLog() {
        LogRig rig;
        writeFile(rig.folder, "a file where the folder should be");
        runScript(rig.log, rig.clock, {"0|start|1", "1|say|x", "2|end"});
        QVERIFY(rig.log.problem().contains(rig.folder));
        QVERIFY(rig.log.takeProblemNotice());
        QCOMPARE(fileBytes(rig.folder), QByteArray("a file where the folder should be"));
    }

    void noticeOnlyAfterAProblem() {
        LogRig rig;
        runScript(rig.log, rig.clock, {"0|start|1", "1|end"});
        QVERIFY(!rig.log.takeProblemNotice());
    }

    // A copy of this program logs a session as fast as it can and is killed mid-session:
    // every line it left is whole, and the reader gives the session back without its end.
    void aKillMidSessionLeavesWholeLines() {
        const QString folder = qEnvironmentVariable("VELLARO_TEST_LOG_FOLDER");
        if (inChildCase()) {
            SteadyClockStandIn clock;
            SessionLog log(
                clock, [] { return kStart; }, folder);
            log.sessionStarted(SessionSettings());
            for (int i = 0;; ++i) {
                clock.t += 0.001;
                log.switchPressed(LoggedSwitch::Tab);
                log.highlighted("player", i % 7 + 1, "a name long enough to take some time");
                log.switchReleased(LoggedSwitch::Tab, true);
            }
        }
        QTemporaryDir dir;
        QProcessEnvironment environment = childCaseEnvironment();
        environment.insert("VELLARO_TEST_LOG_FOLDER", dir.path());
        QProcess child;
        child.setProcessEnvironment(environment);
        child.start(QCoreApplication::applicationFilePath(),
                    {QString::fromLatin1(QTest::currentTestFunction())});
        QVERIFY(child.waitForStarted());
        const QString file = dir.path() + '/' + logFileName(kDay);
        QElapsedTimer waited;
        waited.start();
        while (QFileInfo(file).size() < 2'000'000 && waited.elapsed() < 10000)
            QThread::msleep(5);
        child.kill();
        QVERIFY(child.waitForFinished());
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);
        const QByteArray bytes = fileBytes(file);
        QVERIFY(bytes.size() >= 2'000'000);
        // Every line that the system took is whole (a kill between the pages of one write
        // could leave a last part without its line feed, which the reader passes over).
        const QList<QByteArray> whole = linesOf(bytes.left(bytes.lastIndexOf('\n') + 1));
        for (const QByteArray& line : whole)
            QVERIFY2(QJsonDocument::fromJson(line).isObject(), line.constData());
        const QList<LoggedSession> sessions = parseSessionLog(bytes);
        QCOMPARE(sessions.size(), 1);
        const LoggedSession& s = sessions[0];
        QVERIFY(!s.ended);
        qsizetype released = 0;
        for (const LoggedPress& p : s.presses)
            released += p.hold >= 0;
        QCOMPARE(1 + s.presses.size() + s.highlights.size() + released, whole.size());
    }

  private:
    struct SteadyClockStandIn final : Clock {
        double now() const override { return t; }
        double t = 1000;
    };
};

QTEST_MAIN(SessionLogTest)
#include "test_session_log.moc"
