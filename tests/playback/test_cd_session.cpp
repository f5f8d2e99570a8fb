// The music CD on a fake drive: the picker's CD line and track count, the CD play session's
// labels, announcements and round of the disc, leaving it, and the disc taken out mid-track.
#include <QLabel>
#include <QListWidget>
#include <QtTest>

#include "FakeCdDevice.h"
#include "Input.h"
#include "ListRows.h"
#include "SessionFixture.h"
#include "base/RunState.h"
#include "media/MediaPlayerControl.h"
#include "playback/PlaylistPickerPanel.h"
#include "skins/PlayerScreen.h"

using namespace vellaro;
using namespace vellaro::test;

Q_DECLARE_METATYPE(std::optional<vellaro::CdDisc>)

namespace {

// Whenever a disc answers, the CD line is the picker's first: the one takeFirstLine() takes.

void clickLine(SessionFixture& f, int row) {
    clickRow(f.playlistPicker().ListPickPlaylist, row);
}

// What the labels said at a moment.
struct Captions {
    QString playing;
    QString next;
};

Captions captions(SessionFixture& f) {
    return {f.player().parts().LabPlaying->text(), f.player().parts().LabNextPlaying->text()};
}

// The drive's calls from a point on.
QStringList callsSince(const SessionFixture& f, qsizetype from) {
    return f.rig.cd.calls.mid(from);
}

}  // namespace

class CdSessionTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void thePickerOffersTheCdFirst_data() {
        QTest::addColumn<std::optional<CdDisc>>("disc");
        QTest::addColumn<QStringList>("choices");
        QTest::addColumn<QString>("firstSongs");
        const QStringList playlists{"Classical Music", "Rock Music"};
        QTest::newRow("empty drive") << std::optional<CdDisc>() << playlists << "overture";
        QTest::newRow("data disc")
            << std::optional<CdDisc>(FakeCdDevice::makeDisc(0, 1)) << playlists << "overture";
        QTest::newRow("audio disc") << std::optional<CdDisc>(FakeCdDevice::makeDisc(3))
                                    << QStringList{"Music CD"} + playlists << "Number of Tracks: 3";
        // A data track after the music is never counted.
        QTest::newRow("enhanced disc")
            << std::optional<CdDisc>(FakeCdDevice::makeDisc(2, 1))
            << QStringList{"Music CD"} + playlists << "Number of Tracks: 2";
    }

    void thePickerOffersTheCdFirst() {
        QFETCH(std::optional<CdDisc>, disc);
        QFETCH(QStringList, choices);
        QFETCH(QString, firstSongs);
        SessionFixture f(sessionOptions(1));
        f.addPlaylist("Rock Music", {"riff.mp3"});
        f.addPlaylist("Classical Music", {"overture.mp3"});
        f.rig.cd.inDrive = disc;
        QStringList seen, songs;
        bool closedMeanwhile = false;
        f.at(0.5, [&] {
            seen = itemsOf(f.playlistPicker().ListPickPlaylist);
            songs = itemsOf(f.playlistPicker().ListShowSongs);
            closedMeanwhile = f.rig.cd.calls.last() == QStringLiteral("close");
        });
        QVERIFY(!f.choose(1));
        QCOMPARE(seen, choices);
        QCOMPARE(songs, QStringList{firstSongs});
        // The picker lets go of the drive between its looks at it.
        QVERIFY(closedMeanwhile);
    }

    void theDiscPlaysTrackByTrackAndRoundAgain_data() {
        QTest::addColumn<QList<bool>>("audio");   // per track from track 1: audio, or data
        QTest::addColumn<QStringList>("labels");  // playing and next at each look
        QTest::addColumn<QString>("discPlay");    // what the drive is told at each round
        QTest::newRow("audio disc") << QList<bool>{true, true, true}
                                    << QStringList{"Track 1", "Track 2", "Track 2", "Track 3",
                                                   "Track 3", "Track 1", "Track 1", "Track 2"}
                                    << "play 1 3";
        // Only the audio tracks count: after the last comes track 2, which is the first.
        QTest::newRow("mixed-mode disc") << QList<bool>{false, true, true, true}
                                         << QStringList{"Track 2", "Track 3", "Track 3", "Track 4",
                                                        "Track 4", "Track 2", "Track 2", "Track 3"}
                                         << "play 2 4";
    }

    void theDiscPlaysTrackByTrackAndRoundAgain() {
        QFETCH(QList<bool>, audio);
        QFETCH(QStringList, labels);
        QFETCH(QString, discPlay);
        SessionFixture f(sessionOptions(3));
        f.addPlaylist("A", {"a.mp3"});
        f.rig.cd.inDrive = CdDisc{1, audio};
        f.takeFirstLine();
        QList<Captions> seen;
        QList<bool> songPicture, movieArea;
        QString help;
        auto look = [&] {
            seen.append(captions(f));
            songPicture.append(f.player().parts().PicSong->isVisible());
            movieArea.append(f.player().parts().MediaControl->isVisible());
        };
        f.at(1, [&] {
            look();
            help = f.player().parts().LabelKeys->text();
            f.rig.cd.finishTrack();
        });
        f.at(2, [&] {
            look();
            f.rig.cd.finishTrack();
        });
        f.at(3, [&] {
            look();
            // The last track ends: the play stops, and the session starts the disc again.
            f.rig.cd.finishTrack();
        });
        f.at(4, look);
        QVERIFY(!f.play(5));

        QCOMPARE(seen.size(), labels.size() / 2);
        for (qsizetype i = 0; i < seen.size(); ++i) {
            QCOMPARE(seen[i].playing, "Now Playing: Music CD " + labels[2 * i]);
            QCOMPARE(seen[i].next, "Next: Music CD " + labels[2 * i + 1]);
        }
        QCOMPARE(songPicture, QList<bool>(seen.size(), true));
        QCOMPARE(movieArea, QList<bool>(seen.size(), false));
        QCOMPARE(help, QStringLiteral("Playlist Name: Music CD       Option Chosen: Touch Window "
                                      "/ Mouse"));
        QCOMPARE(f.rig.cd.calls.count(discPlay), 2);
        // Nothing of the CD goes through the media control, and no playlist is loaded.
        QCOMPARE(f.played(), QStringList());
        QVERIFY(f.state().Songs.isEmpty());
    }

    void eachTrackIsAnnouncedWhenSpeechIsOn() {
        SessionFixture f(sessionOptions(3, 1));
        f.rig.speech.secondsPerText = 1;
        f.rig.cd.inDrive = FakeCdDevice::makeDisc(2);
        f.takeFirstLine();
        f.at(2, [&] { f.rig.cd.finishTrack(); });
        QVERIFY(!f.play(4));
        QStringList tracks;
        for (const QString& text : f.rig.speech.spoken)
            if (!text.startsWith(QStringLiteral("Playlist ")))
                tracks.append(text);
        QCOMPARE(tracks,
                 (QStringList{"Now Playing the Song Track 1", "Now Playing the Song Track 2"}));
    }

    void quitStopsAndClosesTheDrive() {
        SessionFixture f(sessionOptions(3));
        f.rig.cd.inDrive = FakeCdDevice::makeDisc(3);
        f.takeFirstLine();
        QStringList atEnd;
        CdPlayState stateAtEnd = CdPlayState::Playing;
        f.rig.exit.onEnd = [&] {
            atEnd = f.rig.cd.calls.mid(f.rig.cd.calls.size() - 2);
            stateAtEnd = f.rig.cd.state();
        };
        CdPlayState playing = CdPlayState::Stopped;
        f.at(1, [&] { playing = f.rig.cd.state(); });
        QVERIFY(!f.play(1.5));
        QCOMPARE(playing, CdPlayState::Playing);
        QCOMPARE(atEnd, (QStringList{"stop", "close"}));
        QCOMPARE(stateAtEnd, CdPlayState::Stopped);
    }

    void theExitActionLetsGoOfTheDrive() {
        SessionFixture f(sessionOptions(3));
        f.rig.cd.inDrive = FakeCdDevice::makeDisc(3);
        f.takeFirstLine();
        qsizetype before = 0;
        f.at(1, [&] {
            before = f.rig.cd.calls.size();
            click(f.player().parts().PicButQuit);
        });
        QVERIFY(f.play(20));
        // Held first, as the exit action holds a song, then let go.
        QCOMPARE(callsSince(f, before), (QStringList{"pause", "stop", "close"}));
        QCOMPARE(f.state().sessionOver(), true);
        QVERIFY(f.mainMenu().isVisible());
    }

    void takingTheDiscOutReturnsToThePicker() {
        SessionFixture f(sessionOptions(3));
        f.addPlaylist("A", {"a.mp3"});
        f.rig.cd.inDrive = FakeCdDevice::makeDisc(3);
        f.takeFirstLine();
        QStringList offered;
        bool pickerShown = false;
        int messagesBefore = -1;
        f.at(1.5, [&] {
            messagesBefore = int(f.rig.messages.shown.size());
            f.rig.cd.inDrive.reset();
        });
        f.at(2, [&] {
            pickerShown = f.playlistPicker().isVisible();
            offered = itemsOf(f.playlistPicker().ListPickPlaylist);
        });
        f.at(2.5, [] { tapKey(Qt::Key_Return); });
        QVERIFY(!f.play(4));
        QCOMPARE(messagesBefore, 0);
        QCOMPARE(f.rig.messages.shown.size(), 1);
        QCOMPARE(f.rig.messages.shown[0].text, QStringLiteral("The music CD was removed"));
        QCOMPARE(f.rig.messages.shown[0].buttons, MessageButtons::Ok);
        QVERIFY(pickerShown);
        QCOMPARE(offered, QStringList{"A"});
        // The picker took the playlist that was left, and the session plays it.
        QCOMPARE(f.played(), QStringList{"a.mp3"});
        QCOMPARE(f.state().CdMode, false);
    }

    void aDiscGoneBeforeItsChoiceIsReportedAlike() {
        // A playlist named like the CD is taken as the CD; with the drive empty that is the case
        // of a disc taken out while the picker showed it.
        SessionFixture f(sessionOptions(3));
        f.addPlaylist("Music CD", {"a.mp3"});
        f.takeFirstLine();
        QStringList offered;
        f.at(1, [&] { offered = itemsOf(f.playlistPicker().ListPickPlaylist); });
        QVERIFY(!f.play(1.5));
        QCOMPARE(f.rig.messages.shown.size(), 1);
        QCOMPARE(f.rig.messages.shown[0].text, QStringLiteral("The music CD was removed"));
        QCOMPARE(offered, QStringList{"Music CD"});
        QCOMPARE(f.played(), QStringList());
    }

    void aPlaylistNamedLikeTheCdPlaysTheDisc() {
        SessionFixture f(sessionOptions(3));
        f.addPlaylist("Music CD", {"a.mp3"});
        f.rig.cd.inDrive = FakeCdDevice::makeDisc(2);
        QStringList offered;
        f.at(0.2, [&] {
            offered = itemsOf(f.playlistPicker().ListPickPlaylist);
            clickLine(f, 1);
        });
        QString playing;
        f.at(1, [&] { playing = captions(f).playing; });
        QVERIFY(!f.play(1.5));
        QCOMPARE(offered, (QStringList{"Music CD", "Music CD"}));
        QCOMPARE(playing, QStringLiteral("Now Playing: Music CD Track 1"));
        QVERIFY(f.rig.cd.calls.contains(QStringLiteral("play 1 2")));
        QCOMPARE(f.played(), QStringList());
    }

    void changePlaylistLeavesTheDiscForTheNewChoice_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<QStringList>("played");
        QTest::addColumn<int>("discStarts");
        QTest::newRow("the CD again") << 0 << QStringList() << 2;
        QTest::newRow("a playlist") << 1 << QStringList{"a.mp3"} << 1;
    }

    void changePlaylistLeavesTheDiscForTheNewChoice() {
        QFETCH(int, row);
        QFETCH(QStringList, played);
        QFETCH(int, discStarts);
        SessionFixture f(sessionOptions(3));
        f.addPlaylist("A", {"a.mp3"});
        f.rig.cd.inDrive = FakeCdDevice::makeDisc(3);
        f.takeFirstLine();
        f.at(1, [&] { f.rig.cd.finishTrack(); });
        CdPlayState inPicker = CdPlayState::Playing;
        f.at(1.5, [&] { click(f.player().parts().PicButPlaylist); });
        f.at(2, [&] {
            inPicker = f.rig.cd.state();
            clickLine(f, row);
        });
        QString playing;
        f.at(3, [&] { playing = captions(f).playing; });
        QVERIFY(!f.play(3.5));
        QCOMPARE(inPicker, CdPlayState::Stopped);
        QCOMPARE(f.played(), played);
        QCOMPARE(f.rig.cd.calls.count(QStringLiteral("play 1 3")), discStarts);
        if (row == 0)
            // Chosen again, the disc starts from its first track.
            QCOMPARE(playing, QStringLiteral("Now Playing: Music CD Track 1"));
    }

    void changeSkinWorksOnTheCd() {
        SessionFixture f(sessionOptions(3));
        f.rig.cd.inDrive = FakeCdDevice::makeDisc(3);
        f.takeFirstLine();
        const qint16 skin = f.options().Skin;
        f.at(1, [&] { click(f.player().parts().PicButChangeSkin); });
        QVERIFY(!f.play(1.5));
        QCOMPARE(f.options().Skin, qint16(skin % 8 + 1));
        // The disc played on meanwhile.
        QCOMPARE(f.rig.cd.calls.count(QStringLiteral("play 1 3")), 1);
        QVERIFY(!f.rig.cd.calls.contains(QStringLiteral("pause")));
    }
};

QTEST_MAIN(CdSessionTest)
#include "test_cd_session.moc"
