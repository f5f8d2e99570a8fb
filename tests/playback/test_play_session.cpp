// The play session on fakes: the Play button's whole session, the player set-up, the entries
// one after another without end, their kinds and announcements, and the entries that cannot
// play.
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>
#include <memory>

#include "Input.h"
#include "SessionFixture.h"
#include "base/PanelPlacement.h"
#include "base/RunState.h"
#include "media/MediaPlayerControl.h"
#include "playback/PlaySession.h"
#include "playback/PlaylistPickerPanel.h"
#include "skins/PlayerScreen.h"

using namespace vellaro;
using namespace vellaro::test;

Q_DECLARE_METATYPE(vellaro::MediaKind)
using QMapStringKind = QMap<QString, MediaKind>;

namespace {

QStringList announcedEntries(const QStringList& spoken) {
    QStringList out;
    for (const QString& s : spoken)
        if (!s.startsWith(QStringLiteral("Playlist ")))
            out.append(s);
    return out;
}

// Lengths for makeBad(): the engine refuses the file; it plays and ends at once, as a picture
// named like a song does, within the first pass.
constexpr double kRefused = -1;
constexpr double kAtOnce = 0.01;

// A file of the application directory that plays nothing: refused, or ending after `length`.
void makeBad(SessionFixture& f, const QString& name, double length) {
    const QString path = f.media(name, std::max(length, 0.0));
    f.rig.probe.kinds.remove(path);
    if (length == kRefused)
        f.rig.media.unplayable.append(path);
}

struct Seen {
    bool songPicture = false;
    bool movieArea = false;
    QString playing;
    QString next;
};

// What the player shows while each file plays, by the file's name, looked at every 50 ms.
std::shared_ptr<QMap<QString, Seen>> watchPlaying(SessionFixture& f) {
    auto seen = std::make_shared<QMap<QString, Seen>>();
    f.every(0.05, [&f, seen] {
        PlayerScreen& p = f.player();
        if (p.parts().MediaControl->playState() == kPlayStatePlaying)
            (*seen)[QFileInfo(p.parts().MediaControl->fileName()).fileName()] = {
                !p.parts().PicSong->isHidden(), !p.parts().MediaControl->isHidden(),
                p.parts().LabPlaying->text(), p.parts().LabNextPlaying->text()};
    });
    return seen;
}

}  // namespace

class PlaySessionTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void thePlayButtonRunsAWholeSession() {
        SessionFixture f(sessionOptions(3));
        f.addPlaylist("A", {"a.mp3"});
        f.takeFirstLine();
        bool playerShown = false;
        f.at(1, [&] { playerShown = f.player().isVisible(); });
        f.at(1.5, [&] { click(f.player().parts().PicButQuit); });
        QVERIFY(f.run(20, [&] { f.playButton().click(); }));
        QVERIFY(playerShown);
        QCOMPARE(f.played(), QStringList{"a.mp3"});
        QVERIFY(f.elapsed() < 1.6);
        QCOMPARE(f.state().sessionOver(), true);
        QVERIFY(f.mainMenu().isVisible());
        QVERIFY(f.player().isHidden());
        QVERIFY(f.rig.messages.shown.isEmpty());
    }

    void thePlayerFillsTheWindowWithItsHelpLine_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("modeText");
        QTest::newRow("1") << 1 << "Option Chosen: 2 Switches - <Space> tabs     <Enter> selects";
        QTest::newRow("3") << 3 << "Option Chosen: Touch Window / Mouse";
        QTest::newRow("5")
            << 5
            << "Option Chosen: Latch with Timer - When the <Space> or <Enter> key is pressed, "
               "music plays for  10 seconds and then automatically pause";
    }

    void thePlayerFillsTheWindowWithItsHelpLine() {
        QFETCH(int, mode);
        QFETCH(QString, modeText);
        SessionFixture f(sessionOptions(static_cast<qint16>(mode), 0, 1));
        f.addPlaylist("Rock Music", {"a.mp3"});
        f.takeFirstLine();
        QVERIFY(f.choose(5));
        PlayerScreen& p = f.player();
        QCOMPARE(p.parts().LabelKeys->text(), "Playlist Name: Rock Music       " + modeText);
        QCOMPARE(p.twipLeft(), 0.0);
        QCOMPARE(p.twipTop(), 0.0);
        QCOMPARE(p.twipWidth(), widthTwips(&f.window()));
        QCOMPARE(p.twipHeight(), heightTwips(&f.window()));
        QCOMPARE(p.parts().PicSkin->twipLeft(),
                 (p.twipWidth() - p.parts().PicSkin->twipWidth()) / 2);
        QCOMPARE(p.parts().PicSkin->twipTop(),
                 (p.twipHeight() - p.parts().PicSkin->twipHeight()) / 2);
        QVERIFY(p.parts().PicSkin->isVisible());
        QCOMPARE(p.parts().LabelKeys->twipTop(),
                 p.twipHeight() - 3 * p.parts().LabelKeys->twipHeight());
        QCOMPARE(p.parts().LabelKeys->twipLeft(), 0.0);
        QCOMPARE(p.parts().LabelKeys->twipWidth(), p.twipWidth());
        // Modes 1 and 2 open on the first button, named by nobody; the others on none.
        const bool scanning = mode == 1;
        QCOMPARE(f.state().ActionCode, qint16(scanning ? 1 : 0));
        QCOMPARE(p.parts().PicButPauseOn->isHidden(), !scanning);
        QCOMPARE(announcedEntries(f.rig.speech.spoken), QStringList{});
    }

    void randomOrderIsNewAtEachStart() {
        Options o = sessionOptions(3);
        o.PlayOrder = 0;
        QStringList files;
        for (int i = 1; i <= 8; ++i)
            files.append(QStringLiteral("song%1.mp3").arg(i));
        // Two starts of the same playlist at different times.
        auto orderAt = [&](double clockOffset, QString* appDir) {
            SessionFixture f(o);
            f.rig.clock.t += clockOffset;
            f.start = f.rig.clock.t;
            f.addPlaylist("A", files);
            f.takeFirstLine();
            if (!f.choose(5))
                qFatal("the picker did not take the playlist");
            *appDir = f.rig.appDir;
            QStringList songs;
            for (const QString& path : f.state().Songs)
                songs.append(QFileInfo(path).fileName());
            return songs;
        };
        QString dir;
        const QStringList first = orderAt(0, &dir);
        const QStringList second = orderAt(12.345, &dir);

        QVERIFY(first != second);
        QVERIFY(first != files);
        QStringList sorted = first;
        sorted.sort();
        QCOMPARE(sorted, files);
    }

    void playlistOrderIsKept() {
        SessionFixture f(sessionOptions(3));
        f.addPlaylist("A", {"c.mp3", "a.mp3", "b.mp3"});
        f.takeFirstLine();
        QVERIFY(f.choose(5));
        QCOMPARE(f.state().Songs, (QStringList{f.rig.appDir + "/c.mp3", f.rig.appDir + "/a.mp3",
                                               f.rig.appDir + "/b.mp3"}));
    }

    void nothingToPlayReturnsToTheMenu() {
        // The files went away after the picker took the playlist.
        SessionFixture f(sessionOptions(3));
        f.addPlaylist("A", {"gone.mp3"}, {"gone.mp3"});
        f.state().PlaylistName = QStringLiteral("A");
        f.mainMenu().hide();
        f.session().startPlayer();
        QCOMPARE(f.rig.messages.shown.size(), 1);
        QCOMPARE(f.rig.messages.shown[0].text, QStringLiteral("Nothing to Play"));
        QCOMPARE(f.rig.messages.shown[0].buttons, MessageButtons::Ok);
        QVERIFY(f.mainMenu().isVisible());
        QVERIFY(f.player().isHidden());
        QCOMPARE(f.state().sessionOver(), true);
    }

    void entriesRepeatWithoutEnd_data() {
        QTest::addColumn<QStringList>("playlist");
        QTest::addColumn<QStringList>("played");
        QTest::newRow("two entries") << QStringList{"a.mp3", "b.mp3"}
                                     << QStringList{"a.mp3", "b.mp3", "a.mp3", "b.mp3", "a.mp3"};
        QTest::newRow("one entry")
            << QStringList{"a.mp3"} << QStringList{"a.mp3", "a.mp3", "a.mp3", "a.mp3", "a.mp3"};
    }

    void entriesRepeatWithoutEnd() {
        QFETCH(QStringList, playlist);
        QFETCH(QStringList, played);
        SessionFixture f(sessionOptions(3));
        for (const QString& file : playlist)
            f.media(file, 2);
        f.addPlaylist("A", playlist);
        f.takeFirstLine();
        QVERIFY(!f.play(kPicked + 9));
        QCOMPARE(f.played(), played);
        // Each entry starts as the one before ends.
        const QList<double> at = f.playedAt();
        for (qsizetype i = 1; i < at.size(); ++i)
            QVERIFY2(at[i] - at[i - 1] < 2.1, qPrintable(QString::number(at[i] - at[i - 1])));
    }

    // `songs`: the entries shown with the song picture. The probe tells what the files of
    // `probed` hold; every other file it cannot read.
    void entryKindsAnnouncementsAndCaptions_data() {
        QTest::addColumn<QStringList>("playlist");
        QTest::addColumn<QMap<QString, MediaKind>>("probed");
        QTest::addColumn<QStringList>("announced");
        QTest::addColumn<QStringList>("songs");
        QTest::newRow("song, movie, other")
            << QStringList{"s.MP3", "f.AVI", "c.webm"} << QMap<QString, MediaKind>{}
            << QStringList{"Now Playing the Song s", "Now Playing the Movie f",
                           "Now Playing the Movie c"}
            << QStringList{"s.MP3"};
        QTest::newRow("other first")
            << QStringList{"c.webm", "s.wav"} << QMap<QString, MediaKind>{}
            << QStringList{"c", "Now Playing the Song s"} << QStringList{"s.wav"};
        QTest::newRow("by content")
            << QStringList{"a.mp4", "v.ogg", "w.webm", "t.ogg"}
            << QMap<QString, MediaKind>{{"a.mp4", MediaKind::Song},
                                        {"v.ogg", MediaKind::Movie},
                                        {"w.webm", MediaKind::Movie},
                                        {"t.ogg", MediaKind::Song}}
            << QStringList{"Now Playing the Song a", "Now Playing the Movie v",
                           "Now Playing the Movie w", "Now Playing the Song t"}
            << QStringList{"a.mp4", "t.ogg"};
        // The ending says, so nothing looks inside: a song stays a song.
        QTest::newRow("the ending wins")
            << QStringList{"s.mp3", "f.avi"}
            << QMap<QString, MediaKind>{{"s.mp3", MediaKind::Movie}, {"f.avi", MediaKind::Song}}
            << QStringList{"Now Playing the Song s", "Now Playing the Movie f"}
            << QStringList{"s.mp3"};
    }

    void entryKindsAnnouncementsAndCaptions() {
        QFETCH(QStringList, playlist);
        QFETCH(QMapStringKind, probed);
        QFETCH(QStringList, announced);
        QFETCH(QStringList, songs);
        SessionFixture f(sessionOptions(3, 1));
        f.rig.speech.secondsPerText = 0.5;
        for (const QString& file : playlist) {
            const QString path = f.media(file, 1);
            if (probed.contains(file))
                f.rig.probe.kinds[path] = probed[file];
        }
        f.addPlaylist("A", playlist);
        f.takeFirstLine();
        const auto seen = watchPlaying(f);
        QVERIFY(!f.play(kPicked + 1.5 * static_cast<double>(playlist.size()) + 0.2));

        QCOMPARE(announcedEntries(f.rig.speech.spoken).mid(0, playlist.size()), announced);
        for (qsizetype i = 0; i < playlist.size(); ++i) {
            const QString& file = playlist[i];
            const bool song = songs.contains(file);
            QVERIFY2(seen->contains(file), qPrintable(file));
            QCOMPARE(seen->value(file).songPicture, song);
            QCOMPARE(seen->value(file).movieArea, !song);
            // The name drops the ending, whatever its length.
            const QString name = QFileInfo(file).completeBaseName();
            const QString next = QFileInfo(playlist[(i + 1) % playlist.size()]).completeBaseName();
            QCOMPARE(seen->value(file).playing, "Now Playing: " + name);
            QCOMPARE(seen->value(file).next, "Next: " + next);
        }
        // Once per file, however often it comes round (a name is spoken before it plays).
        const QStringList asked = f.rig.probe.probed;
        QCOMPARE(QSet<QString>(asked.begin(), asked.end()).size(), asked.size());
    }

    void announcementWaitsAtMostThreeSeconds_data() {
        QTest::addColumn<double>("speaks");
        QTest::addColumn<double>("plays");
        QTest::newRow("short name") << 1.0 << kPicked + 1.0;
        QTest::newRow("long name") << 10.0 << kPicked + 3.0;
    }

    void announcementWaitsAtMostThreeSeconds() {
        QFETCH(double, speaks);
        QFETCH(double, plays);
        SessionFixture f(sessionOptions(3, 1));
        f.rig.speech.secondsPerText = speaks;
        f.addPlaylist("A", {"a.mp3"});
        f.takeFirstLine();
        int stopsWhenPlaying = -1;
        bool speakingWhenPlaying = false;
        f.every(1.0 / 60, [&] {
            if (stopsWhenPlaying < 0 && f.player().media().playState() == kPlayStatePlaying) {
                stopsWhenPlaying = f.rig.speech.stops;
                speakingWhenPlaying = f.rig.speech.speakingStatus() == kSpeaking;
            }
        });
        int stopsAtPick = 0;
        f.at(kPicked + 0.1, [&] { stopsAtPick = f.rig.speech.stops; });
        QVERIFY(!f.play(kPicked + 4));
        QCOMPARE(f.played(), QStringList{"a.mp3"});
        QVERIFY2(std::abs(f.playedAt()[0] - plays) < 0.05,
                 qPrintable(QString::number(f.playedAt()[0])));
        // A long name goes on over the entry: nothing cut it.
        QCOMPARE(stopsWhenPlaying, stopsAtPick);
        QCOMPARE(speakingWhenPlaying, speaks > 3);
    }

    void aClickCutsTheAnnouncementAndRunsOnceTheEntryPlays() {
        SessionFixture f(sessionOptions(3, 1));
        f.rig.speech.secondsPerText = 10;
        f.addPlaylist("A", {"a.mp3", "b.mp3"});
        f.takeFirstLine();
        int stopsBefore = 0;
        f.at(1.0, [&] {
            stopsBefore = f.rig.speech.stops;
            click(f.player().parts().PicButSkip);
        });
        QVERIFY(!f.play(5.0));
        QCOMPARE(f.played(), (QStringList{"a.mp3", "b.mp3"}));
        QVERIFY(f.playedAt()[0] >= 1.0 && f.playedAt()[0] < 1.05);
        QVERIFY(f.rig.speech.stops > stopsBefore);
        // The skip ran at once; then b was announced and waited for as usual.
        QVERIFY(std::abs(f.playedAt()[1] - 4.0) < 0.1);
    }

    void changePlaylistDuringAnAnnouncementStartsTheNewOne() {
        SessionFixture f(sessionOptions(3, 1));
        f.rig.speech.secondsPerText = 10;
        f.addPlaylist("A", {"a.mp3"});
        f.addPlaylist("B", {"b1.mp3"});
        f.takeFirstLine();
        bool pickerOpen = false;
        f.at(1.0, [&] { click(f.player().parts().PicButPlaylist); });
        f.at(1.5, [&] { pickerOpen = f.playlistPicker().isVisible(); });
        f.at(2.0, [&] {
            QListWidget* list = f.playlistPicker().ListPickPlaylist;
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                              list->visualItemRect(list->item(1)).center());
        });
        QVERIFY(!f.play(7));
        QVERIFY(pickerOpen);
        QCOMPARE(f.played(), QStringList{"b1.mp3"});
        QCOMPARE(f.state().PlaylistName, QStringLiteral("B"));
        QCOMPARE(announcedEntries(f.rig.speech.spoken),
                 (QStringList{"Now Playing the Song a", "Now Playing the Song b1"}));
    }

    void changePlaylistDuringPlayGoesOnWithTheNewOne() {
        SessionFixture f(sessionOptions(3));
        f.addPlaylist("A", {"a.mp3"});
        f.addPlaylist("B", {"b1.mp3", "b2.mp3"});
        f.takeFirstLine();
        f.at(1.0, [&] { click(f.player().parts().PicButPlaylist); });
        f.at(2.0, [] { tapKey(Qt::Key_Space); });  // no step in mode 3
        f.at(2.5, [&] {
            QListWidget* list = f.playlistPicker().ListPickPlaylist;
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                              list->visualItemRect(list->item(1)).center());
        });
        QVERIFY(!f.play(4));
        QCOMPARE(f.played(), (QStringList{"a.mp3", "b1.mp3"}));
        QVERIFY(f.playedAt()[1] >= 2.5 && f.playedAt()[1] < 2.6);
        QCOMPARE(f.state().SongIndex, qint16(1));
    }

    // Each entry 2 s long; `action` at 3 s, in the second entry. `wentOn`: the files that the
    // media went on to by itself, without a stop and a load.
    void songsGoOnWithoutAGap_data() {
        QTest::addColumn<QStringList>("playlist");
        QTest::addColumn<qint16>("synth");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QStringList>("played");
        QTest::addColumn<QStringList>("wentOn");
        QTest::addColumn<double>("lastAt");  // when the last of `played` began; < 0: not asked
        const QStringList abc{"a.mp3", "b.mp3", "c.mp3"};
        QTest::newRow("song to song, round the end")
            << QStringList{"a.mp3", "b.wav"} << qint16(0) << ""
            << QStringList{"a.mp3", "b.wav", "a.mp3"} << QStringList{"b.wav", "a.mp3"} << 4.2;
        QTest::newRow("one song repeats")
            << QStringList{"a.mp3"} << qint16(0) << "" << QStringList{"a.mp3", "a.mp3", "a.mp3"}
            << QStringList{"a.mp3", "a.mp3"} << 4.2;
        QTest::newRow("a name to say between")
            << abc << qint16(1) << "" << QStringList{"a.mp3", "b.mp3"} << QStringList{} << -1.0;
        QTest::newRow("a movie next")
            << QStringList{"a.mp3", "m.avi"} << qint16(0) << ""
            << QStringList{"a.mp3", "m.avi", "a.mp3"} << QStringList{} << 4.2;
        QTest::newRow("a next that cannot play is passed over")
            << QStringList{"a.mp3", "bad.mp3", "c.mp3"} << qint16(0) << ""
            << QStringList{"a.mp3", "bad.mp3", "c.mp3", "a.mp3"} << QStringList{"a.mp3"} << 4.2;
        QTest::newRow("skip") << abc << qint16(0) << "skip"
                              << QStringList{"a.mp3", "b.mp3", "c.mp3", "a.mp3"}
                              << QStringList{"b.mp3", "a.mp3"} << 5.0;
        QTest::newRow("replay") << abc << qint16(0) << "replay"
                                << QStringList{"a.mp3", "b.mp3", "b.mp3", "c.mp3"}
                                << QStringList{"b.mp3", "c.mp3"} << 5.0;
        QTest::newRow("previous") << abc << qint16(0) << "previous"
                                  << QStringList{"a.mp3", "b.mp3", "a.mp3", "b.mp3"}
                                  << QStringList{"b.mp3", "b.mp3"} << 5.0;
        // Paused 3 to 4 s: b plays on to 5.2 and c follows it.
        QTest::newRow("pause") << abc << qint16(0) << "pause"
                               << QStringList{"a.mp3", "b.mp3", "c.mp3"}
                               << QStringList{"b.mp3", "c.mp3"} << 5.2;
    }

    void songsGoOnWithoutAGap() {
        QFETCH(QStringList, playlist);
        QFETCH(qint16, synth);
        QFETCH(QString, action);
        QFETCH(QStringList, played);
        QFETCH(QStringList, wentOn);
        QFETCH(double, lastAt);
        SessionFixture f(sessionOptions(3, synth));
        f.rig.speech.secondsPerText = 0.5;
        for (const QString& file : playlist)
            f.media(file, 2);
        if (playlist.contains("bad.mp3"))
            makeBad(f, "bad.mp3", kRefused);
        f.addPlaylist("A", playlist);
        f.takeFirstLine();
        const QMap<QString, PictureBox*> buttons{{"skip", f.player().parts().PicButSkip},
                                                 {"replay", f.player().parts().PicButReplay},
                                                 {"previous", f.player().parts().PicButPrevious},
                                                 {"pause", f.player().parts().PicButPause}};
        if (!action.isEmpty())
            f.at(3, [&] { click(buttons[action]); });
        if (action == "pause")
            f.at(4, [] { tapKey(Qt::Key_Return); });
        const auto seen = watchPlaying(f);
        QVERIFY(!f.play(kPicked + 5.5));

        QCOMPARE(f.played().mid(0, played.size()), played);
        if (lastAt >= 0)
            QVERIFY2(std::abs(f.playedAt()[played.size() - 1] - lastAt) < 0.1,
                     qPrintable(QString::number(f.playedAt()[played.size() - 1])));
        QStringList started;
        for (const QString& call : f.rig.media.calls)
            if (call.startsWith("started "))
                started.append(QFileInfo(call.mid(8)).fileName());
        QCOMPARE(started, wentOn);
        // A next file that fails where the engine goes on would cut short the song before it.
        for (const QString& call : f.rig.media.calls)
            QVERIFY2(!call.endsWith("/bad.mp3") || !call.startsWith("next "), qPrintable(call));
        // Gone on to: labelled as a loaded entry is, with the song picture, and the next one
        // after it named.
        for (const QString& file : wentOn) {
            const qsizetype i = playlist.indexOf(file);
            const QString next = QFileInfo(playlist[(i + 1) % playlist.size()]).completeBaseName();
            QCOMPARE(seen->value(file).playing,
                     "Now Playing: " + QFileInfo(file).completeBaseName());
            QCOMPARE(seen->value(file).next, "Next: " + next);
            QVERIFY(seen->value(file).songPicture);
        }
    }

    void entriesThatCannotPlayArePassedOver_data() {
        QTest::addColumn<double>("badLength");
        QTest::newRow("refused") << kRefused;
        QTest::newRow("ends at once") << kAtOnce;
    }

    void entriesThatCannotPlayArePassedOver() {
        QFETCH(double, badLength);
        SessionFixture f(sessionOptions(3));
        f.media("a.mp3", 2);
        f.addPlaylist("A", {"bad.mp3", "a.mp3"});
        makeBad(f, "bad.mp3", badLength);
        f.takeFirstLine();
        QVERIFY(!f.play(kPicked + 4));
        QCOMPARE(f.played(), (QStringList{"bad.mp3", "a.mp3", "bad.mp3", "a.mp3"}));
        const QList<double> at = f.playedAt();
        QVERIFY(at[1] - at[0] < 0.05);
        QVERIFY(at[3] - at[2] < 0.05);
        QVERIFY(f.rig.messages.shown.isEmpty());
    }

    void aPlaylistThatNeverPlaysKeepsTryingWithoutSpinning_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("leave");
        // How long each of the two entries plays: kRefused never, kAtOnce it plays and ends
        // during the first pass.
        QTest::addColumn<QList<double>>("lengths");
        const QList<double> refused{kRefused, kRefused};
        const QList<double> atOnce{kAtOnce, kAtOnce};
        QTest::newRow("3: exit by a click") << 3 << "exit" << refused;
        QTest::newRow("3: change playlist") << 3 << "playlist" << refused;
        QTest::newRow("2: the timed scan moves") << 2 << "" << refused;
        QTest::newRow("1: quit") << 1 << "" << refused;
        QTest::newRow("3: ends at once, exit") << 3 << "exit" << atOnce;
        QTest::newRow("3: ends at once, change playlist") << 3 << "playlist" << atOnce;
        QTest::newRow("2: ends at once, the timed scan moves") << 2 << "" << atOnce;
        QTest::newRow("2: ends at once beside a refused one")
            << 2 << "" << QList<double>{kAtOnce, kRefused};
        QTest::newRow("1: ends at once, quit") << 1 << "" << atOnce;
        QTest::newRow("4: ends at once while held") << 4 << "hold" << atOnce;
        QTest::newRow("5: ends at once, a press plays on") << 5 << "press" << atOnce;
    }

    void aPlaylistThatNeverPlaysKeepsTryingWithoutSpinning() {
        QFETCH(int, mode);
        QFETCH(QString, leave);
        QFETCH(QList<double>, lengths);
        SessionFixture f(sessionOptions(static_cast<qint16>(mode)));
        f.addPlaylist("A", {"bad1.mp3", "bad2.avi"});
        f.addPlaylist("B", {"b.mp3"});
        makeBad(f, "bad1.mp3", lengths[0]);
        makeBad(f, "bad2.avi", lengths[1]);
        f.rig.events.yieldsPerWaitLimit = 100;
        if (leave == "hold")
            f.at(0.5, [] { keyDown(Qt::Key_Space); });
        if (leave == "press")
            f.at(0.5, [] { tapKey(Qt::Key_Space); });
        f.takeFirstLine();
        qint16 actionAt4 = -1;
        f.at(4, [&] { actionAt4 = f.state().ActionCode; });
        qsizetype triesBy2 = 0;
        f.at(2, [&] { triesBy2 = f.played().size(); });
        if (leave == "exit")
            f.at(2, [&] { click(f.player().parts().PicButQuit); });
        if (leave == "playlist") {
            f.at(2, [&] { click(f.player().parts().PicButPlaylist); });
            f.at(2.5, [&] {
                QListWidget* list = f.playlistPicker().ListPickPlaylist;
                QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                                  list->visualItemRect(list->item(1)).center());
            });
        }
        const int waitsBefore = f.rig.events.waits;
        const bool ended = f.play(5);
        QCOMPARE(ended, leave == "exit");
        if (leave == "exit") {
            QVERIFY(f.elapsed() < 2.1);
            QVERIFY(f.mainMenu().isVisible());
        }
        if (leave == "playlist")
            QCOMPARE(f.played().last(), QStringLiteral("b.mp3"));
        if (mode == 2)
            QCOMPARE(actionAt4, qint16(2));
        // Tried in turn, then a second later once all have failed, the loop waiting all the
        // while; and a try at most every second from then on.
        QVERIFY2(triesBy2 >= 2 && triesBy2 <= 4, qPrintable(QString::number(triesBy2)));
        if (leave != "playlist")
            QVERIFY2(double(f.played().size()) <= 2 + f.elapsed(),
                     qPrintable(f.played().join(' ')));
        QVERIFY(f.rig.events.waits - waitsBefore >= f.elapsed() * 60 - 2);
        QVERIFY(f.rig.messages.shown.isEmpty());
    }

    void aPlaylistThatStaysUnplayableIsTriedLessAndLessOften() {
        SessionFixture f(sessionOptions(3));
        f.addPlaylist("A", {"picture.mp3"});
        makeBad(f, "picture.mp3", kAtOnce);
        f.rig.events.yieldsPerWaitLimit = 100;
        f.takeFirstLine();
        QVERIFY(!f.play(60));
        const QList<double> at = f.loadedAt();
        QVERIFY2(at.size() >= 8 && at.size() <= 12, qPrintable(QString::number(at.size())));
        // Never twice within a second, and never more than eight seconds apart.
        for (qsizetype i = 1; i < at.size(); ++i)
            QVERIFY2(at[i] - at[i - 1] >= 1 && at[i] - at[i - 1] < 8.1,
                     qPrintable(QString::number(at[i] - at[i - 1])));
    }

    void quickSkipsAreNotTakenForEntriesThatPlayNothing() {
        SessionFixture f(sessionOptions(3));
        f.addPlaylist("A", {"a.mp3", "b.mp3"});
        f.takeFirstLine();
        for (double t : {0.3, 0.4, 0.5, 0.6})
            f.at(t, [&] { click(f.player().parts().PicButSkip); });
        QVERIFY(!f.play(0.8));
        // Each skip starts the next entry at once, round the playlist and on.
        QCOMPARE(f.played(), (QStringList{"a.mp3", "b.mp3", "a.mp3", "b.mp3", "a.mp3"}));
        QVERIFY(f.playedAt().last() < 0.65);
    }

    void quittingDuringPlayEndsTheProgramThere() {
        SessionFixture f(sessionOptions(1));
        f.addPlaylist("A", {"a.mp3"});
        f.takeFirstLine();
        f.rig.events.limit = f.start + 100;
        f.at(3, [&] { f.window().close(); });
        bool ended = false;
        try {
            f.session().cmdPlayAllClick();
        } catch (const ProgramEnded&) {
            ended = true;
        }
        QVERIFY(ended);
        QCOMPARE(f.rig.exit.ends, 1);
        QVERIFY(f.elapsed() >= 3 && f.elapsed() < 3.05);
        QCOMPARE(f.rig.media.calls.last(), QStringLiteral("stop"));
    }
};

QTEST_MAIN(PlaySessionTest)
#include "test_play_session.moc"
