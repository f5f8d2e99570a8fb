// The media and speech engines as the session log sees them: what plays, pauses, ends and is
// spoken during a session becomes the log's lines, however the program drives the engine.
#include <QTemporaryDir>
#include <QtTest>

#include "FakeClock.h"
#include "Fakes.h"
#include "FileBytes.h"
#include "playback/EntryKinds.h"
#include "playback/LoggedMediaEngine.h"
#include "sessionlog/LogFiles.h"
#include "sessionlog/LogReader.h"
#include "sessionlog/SessionLog.h"
#include "speech/LoggedSpeechEngine.h"

using namespace vellaro;
using namespace vellaro::test;

class LoggedEnginesTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // A step is "seconds|call": file <path>, next <path>, play, pause, stop, poll (read the
    // state), say <text>.
    void whatPlaysBecomesEntries_data() {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("entries");  // name kind played
        QTest::newRow("a song to its end, noticed at the next poll")
            << QStringList{"1|file /media/kids/big_top.mp3", "1|play", "61|poll"}
            << QStringList{"big_top.mp3 song 60"};
        QTest::newRow("paused for a spoken word and played on")
            << QStringList{"0|file /m/a.avi", "0|play",  "10|pause",
                           "10|pause",        "13|play", "20|stop"}
            << QStringList{"a.avi movie 17"};
        QTest::newRow("skipped: stopped, the next loaded")
            << QStringList{"0|file /m/a.wav", "0|play",  "5|stop", "5|file C:\\old\\b.mid",
                           "5|play",          "7|file ", "8|poll"}
            << QStringList{"a.wav song 5", "b.mid song 2"};
        QTest::newRow("a file that does not play is no entry")
            << QStringList{"0|file /m/broken.mp3", "0|play", "1|poll",
                           "2|file /m/c.txt",      "2|play", "3|stop"}
            << QStringList{"c.txt other 1"};
        QTest::newRow("gone on to the next by itself")
            << QStringList{"1|next /m/b.mp3", "1|file /media/kids/big_top.mp3", "1|play", "61|poll",
                           "81|stop"}
            << QStringList{"big_top.mp3 song 60", "b.mp3 song 20"};
        QTest::newRow("a next that cannot play: the song ends")
            << QStringList{"1|next /m/broken.mp3", "1|file /media/kids/big_top.mp3", "1|play",
                           "61|poll", "81|stop"}
            << QStringList{"big_top.mp3 song 60"};
        QTest::newRow("a pause before play starts nothing")
            << QStringList{"0|file /m/a.mp3", "0|pause", "1|play", "4|stop"}
            << QStringList{"a.mp3 song 3"};
    }
    void whatPlaysBecomesEntries() {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, entries);
        QTemporaryDir dir;
        FakeClock clock;
        FakeMediaEngine media(clock);
        media.lengths["/media/kids/big_top.mp3"] = 60;
        media.unplayable = {"/m/broken.mp3"};
        FakeSpeechEngine speech(clock);
        SessionLog log(
            clock, [] { return QDateTime(QDate(2026, 3, 2), QTime(10, 0)); }, dir.path());
        FakeMediaProbe probe;
        EntryKinds kinds(probe);
        LoggedMediaEngine loggedMedia(media, log, kinds);
        LoggedSpeechEngine loggedSpeech(speech, log);
        log.sessionStarted(SessionSettings());
        for (const QString& step : steps) {
            const qsizetype bar = step.indexOf('|');
            clock.t = 1000 + step.left(bar).toDouble();
            const QString call = step.mid(bar + 1);
            if (call.startsWith("file "))
                loggedMedia.setFileName(call.mid(5));
            else if (call.startsWith("next "))
                loggedMedia.setNextFileName(call.mid(5));
            else if (call == "play")
                loggedMedia.play();
            else if (call == "pause")
                loggedMedia.pause();
            else if (call == "stop")
                loggedMedia.stop();
            else if (call == "poll")
                loggedMedia.playState();
        }
        loggedSpeech.speak("Now Playing the Song");
        QCOMPARE(speech.spoken, QStringList{"Now Playing the Song"});
        clock.t += 100;
        log.sessionEnded();
        const QList<LoggedSession> sessions =
            parseSessionLog(fileBytes(dir.path() + '/' + logFileName(QDate(2026, 3, 2))));
        QCOMPARE(sessions.size(), 1);
        QStringList got;
        for (const LoggedEntry& e : sessions[0].entries)
            got.append(QStringLiteral("%1 %2 %3").arg(e.name, e.kind).arg(e.played));
        QCOMPARE(got, entries);
        QCOMPARE(sessions[0].announcements, 1);
    }
};

QTEST_MAIN(LoggedEnginesTest)
#include "test_logged_engines.moc"
