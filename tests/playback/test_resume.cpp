// Resume on fakes: a session of a playlist is left in one of the ways a session ends, and the
// next start of the program plays the same playlist again: from the entry left, and for a long
// entry from the point left, unless the setting is off or the playlist or the entry changed.
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QtTest>

#include "FileBytes.h"
#include "Input.h"
#include "SessionFixture.h"
#include "app/Vellaro.h"
#include "playback/PlaylistPickerPanel.h"
#include "playback/Resume.h"
#include "playlists/PlaylistStore.h"
#include "settings/AppConfig.h"
#include "skins/PlayerScreen.h"

using namespace vellaro;
using namespace vellaro::test;

namespace {

// a plays first for 10 s; b is long or short by the row.
constexpr double kFirstLength = 10;

void setResume(SessionFixture& f, bool on) {
    PlayerSettings player;
    player.Resume = on;
    f.w->config().setPlayer(player);
    // Coarse frames: the scenarios run for minutes of the fake clock.
    f.rig.events.frame = 0.1;
}

// The seconds of the first seek, or -1 when none was made.
double firstSeek(const QStringList& calls) {
    for (const QString& call : calls)
        if (call.startsWith(QStringLiteral("seek ")))
            return call.mid(5).toDouble();
    return -1;
}

}  // namespace

class ResumeTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void nextSessionStartsWhereTheLastWasLeft_data() {
        QTest::addColumn<double>("bLength");
        QTest::addColumn<double>("leaveAt");
        QTest::addColumn<QString>("leave");  // exit, quit, close, playlist (B), pause
        QTest::addColumn<QString>("between");
        QTest::addColumn<bool>("on");
        QTest::addColumn<bool>("shuffled");
        QTest::addColumn<QString>("firstPlayed");
        QTest::addColumn<double>("seek");    // -1: none
        QTest::addColumn<double>("nextAt");  // when the entry after it starts; -1: not seen

        // b starts at about 10.3 s: leaving at 380.3 leaves it at 6:10.
        const double at610 = 380.3;
        QTest::newRow("short entry: that entry from its start")
            << 200.0 << 20.3 << "exit"
            << "" << true << false << "b.mp3" << -1.0 << -1.0;
        QTest::newRow("long entry left by Exit: there at 6:10")
            << 600.0 << at610 << "exit"
            << "" << true << false << "b.mp3" << 370.0 << -1.0;
        QTest::newRow("left by quitting") << 600.0 << at610 << "quit"
                                          << "" << true << false << "b.mp3" << 370.0 << -1.0;
        QTest::newRow("left by closing the window")
            << 600.0 << at610 << "close"
            << "" << true << false << "b.mp3" << 370.0 << -1.0;
        QTest::newRow("left by Change Playlist, then quit in the picker")
            << 600.0 << at610 << "playlist"
            << "" << true << false << "b.mp3" << 370.0 << -1.0;
        QTest::newRow("left for another playlist, which plays: each keeps its own")
            << 600.0 << at610 << "playlist B"
            << "" << true << false << "b.mp3" << 370.0 << -1.0;
        QTest::newRow("quit in the pause screen")
            << 600.0 << at610 << "pause"
            << "" << true << false << "b.mp3" << 370.0 << -1.0;
        QTest::newRow("left near its end: the rest of it, then the next from its start")
            << 400.0 << 400.3 << "exit"
            << "" << true << false << "b.mp3" << 390.0 << 10.3;
        QTest::newRow("random order: the entry left first, then the order's rules")
            << 600.0 << at610 << "exit"
            << "" << true << true << "b.mp3" << 370.0 << -1.0;
        QTest::newRow("the entry is gone: as without")
            << 600.0 << at610 << "exit"
            << "remove b" << true << false << "a.mp3" << -1.0 << -1.0;
        QTest::newRow("the playlist changed: as without")
            << 600.0 << at610 << "exit"
            << "add d" << true << false << "a.mp3" << -1.0 << -1.0;
        QTest::newRow("the kept file is damaged: as without")
            << 600.0 << at610 << "exit"
            << "damage" << true << false << "a.mp3" << -1.0 << -1.0;
        QTest::newRow("setting off: as without") << 600.0 << at610 << "exit"
                                                 << "" << false << false << "a.mp3" << -1.0 << -1.0;
    }

    void nextSessionStartsWhereTheLastWasLeft() {
        QFETCH(double, bLength);
        QFETCH(double, leaveAt);
        QFETCH(QString, leave);
        QFETCH(QString, between);
        QFETCH(bool, on);
        QFETCH(bool, shuffled);
        QFETCH(QString, firstPlayed);
        QFETCH(double, seek);
        QFETCH(double, nextAt);

        Options o = sessionOptions(3);
        SessionFixture first(o);
        setResume(first, on);
        first.media("a.mp3", kFirstLength);
        first.media("b.mp3", bLength);
        first.media("c.mp3", 30);
        first.addPlaylist("A", {"a.mp3", "b.mp3", "c.mp3"});
        first.addPlaylist("B", {"c.mp3"});
        first.takeFirstLine();
        first.at(leaveAt, [&] {
            PlayerScreen& p = first.player();
            if (leave == "exit")
                click(p.parts().PicButQuit);
            else if (leave == "quit")
                first.w->quitProgram();
            else if (leave == "close")
                first.w->close();
            else if (leave.startsWith("playlist"))
                click(p.parts().PicButPlaylist);
            else if (leave == "pause")
                click(p.parts().PicButPause);
        });
        if (leave == "playlist B")
            first.at(leaveAt + 1, [&] {
                QListWidget* list = first.w->framePickPlaylist->ListPickPlaylist;
                QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                                  list->visualItemRect(list->item(1)).center());
            });
        first.play(leaveAt + 2);
        if (leave == "playlist B")
            QCOMPARE(first.played().last(), QStringLiteral("c.mp3"));
        QCOMPARE(first.played().mid(0, 2), (QStringList{"a.mp3", "b.mp3"}));
        const QString kept = first.rig.appDir + "/" + Resume::fileName();
        QCOMPARE(QFileInfo::exists(kept), on);

        // The next start of the program, with what the carer may have changed meanwhile.
        QStringList entries;
        for (const char* name : {"a.mp3", "b.mp3", "c.mp3"})
            entries.append(first.rig.appDir + "/" + QLatin1String(name));
        if (between == "remove b")
            QVERIFY(QFile::remove(entries[1]));
        if (between == "add d")
            entries.append(first.media("d.mp3"));
        if (between == "damage")
            writeFile(kept, QByteArray("{\"points\": [{\"playlist\": \"A\", \"entr", 30));
        const QMap<QString, double> lengths = first.rig.media.lengths;
        first.w.reset();

        o.PlayOrder = shuffled ? 0 : 1;
        SessionFixture next(o);
        setResume(next, on);
        next.rig.media.lengths = lengths;
        QVERIFY(PlaylistStore(next.rig.appDir).save("A", entries).isEmpty());
        if (on)
            QVERIFY(QFile::copy(kept, next.rig.appDir + "/" + Resume::fileName()));
        next.takeFirstLine();
        next.play(12);
        QVERIFY(!next.played().isEmpty());
        QCOMPARE(next.played().first(), firstPlayed);
        const double sought = firstSeek(next.rig.media.calls);
        if (seek < 0)
            QCOMPARE(sought, -1.0);
        else
            QVERIFY2(std::abs(sought - seek) < 1, qPrintable(QString::number(sought)));
        QCOMPARE(next.rig.media.calls.filter("seek ").size(), seek < 0 ? 0 : 1);
        if (nextAt >= 0) {
            QCOMPARE(next.played().value(1), QStringLiteral("c.mp3"));
            QVERIFY2(std::abs(next.playedAt()[1] - nextAt) < 1,
                     qPrintable(QString::number(next.playedAt()[1])));
        }
    }
};

QTEST_MAIN(ResumeTest)
#include "test_resume.moc"
