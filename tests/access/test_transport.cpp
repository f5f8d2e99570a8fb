// The transport actions on the whole window with fake media: where Skip, Replay and Previous
// leave the play position, the pause screen, and Change Skin with the settings file.
#include <QtTest>

#include "Input.h"
#include "PlayerFixture.h"
#include "access/Transport.h"
#include "base/RunState.h"
#include "media/MediaEngine.h"
#include "media/MediaPlayerControl.h"
#include "playback/SongOrder.h"
#include "settings/OptionsFile.h"
#include "skins/PictureFiles.h"
#include "skins/PlayerScreen.h"

using namespace vellaro;
using namespace vellaro::test;

namespace {

enum class Action { Skip, Replay, Previous };

QStringList songs(int count) {
    QStringList list;
    for (int i = 1; i <= count; ++i)
        list.append(QStringLiteral("/music/song%1.mp3").arg(i));
    return list;
}

// The skin file that PicSkin last read, without its folder.
QString skinShown(PlayerScreen& p) {
    return p.parts().PicSkin->pictureFile().section(QLatin1Char('/'), -1);
}

}  // namespace

Q_DECLARE_METATYPE(Action)

class TransportTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // The play loop steps to nextSongIndex after the action stops the entry: that is the song
    // that plays next.
    void actionsChooseTheNextSong_data() {
        QTest::addColumn<Action>("action");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("playing");
        QTest::addColumn<int>("next");
        QTest::newRow("skip 3 of 5") << Action::Skip << 5 << 3 << 4;
        QTest::newRow("skip the last") << Action::Skip << 5 << 5 << 1;
        QTest::newRow("skip the only song") << Action::Skip << 1 << 1 << 1;
        QTest::newRow("replay 3 of 5") << Action::Replay << 5 << 3 << 3;
        QTest::newRow("replay the first") << Action::Replay << 5 << 1 << 1;
        QTest::newRow("replay the last") << Action::Replay << 5 << 5 << 5;
        QTest::newRow("replay the only song") << Action::Replay << 1 << 1 << 1;
        QTest::newRow("previous from 3 of 5") << Action::Previous << 5 << 3 << 2;
        QTest::newRow("previous from the second") << Action::Previous << 5 << 2 << 1;
        QTest::newRow("previous from the first") << Action::Previous << 5 << 1 << 5;
        QTest::newRow("previous from the last") << Action::Previous << 5 << 5 << 4;
        QTest::newRow("previous, 2 songs, from 1") << Action::Previous << 2 << 1 << 2;
        QTest::newRow("previous, 2 songs, from 2") << Action::Previous << 2 << 2 << 1;
        QTest::newRow("previous, the only song") << Action::Previous << 1 << 1 << 1;
    }

    void actionsChooseTheNextSong() {
        QFETCH(Action, action);
        QFETCH(int, count);
        QFETCH(int, playing);
        QFETCH(int, next);
        PlayerFixture f(playerOptions(1));
        RunState& s = f.state();
        s.Songs = songs(count);
        s.SongIndex = static_cast<qint16>(playing);
        f.playSong();
        s.SwitchTab = true;
        s.SwitchSelect = true;

        Transport& t = f.transport();
        switch (action) {
            case Action::Skip:
                t.skipSong();
                break;
            case Action::Replay:
                t.replaySong();
                break;
            case Action::Previous:
                t.previousSong();
                break;
        }
        QCOMPARE(nextSongIndex(s.SongIndex, s.songCount()), qint16(next));
        // Stopped, so the loop's wait for the entry ends at once.
        QCOMPARE(f.rig.media.calls.first(), QStringLiteral("stop"));
        QCOMPARE(f.player().media().playState(), kPlayStateStopped);
        QCOMPARE(s.SwitchTab, false);
        QCOMPARE(s.SwitchSelect, false);
    }

    // Leaving a movie early brings back the song arrangement with the skin.
    void stoppingAMovieRestoresTheSongArrangement() {
        PlayerFixture f(playerOptions(1));
        PlayerScreen& p = f.player();
        f.state().Songs = songs(2);
        f.state().SongIndex = 1;
        f.playSong(QStringLiteral("movie.avi"));
        p.parts().MediaControl->setVisible(true);
        p.layOutPlayer();
        const double songTop = p.parts().PicButQuit->twipTop();
        p.layOutMovie();
        QVERIFY(!p.parts().PicSkin->hasPicture());

        f.transport().skipSong();
        QVERIFY(p.parts().MediaControl->isHidden());
        QCOMPARE(skinShown(p), skinPictureFile(1));
        QCOMPARE(p.parts().PicButQuit->twipTop(), songTop);
        QVERIFY(p.parts().LabPlaying->isVisible());
    }

    void pauseScreenWaitsForAPress_data() {
        QTest::addColumn<QString>("resume");
        QTest::addColumn<int>("before");  // the play state when the pause begins
        QTest::addColumn<QStringList>("calls");
        const QStringList pauseThenPlay{"pause", "play"};
        QTest::newRow("Space") << "space" << kPlayStatePlaying << pauseThenPlay;
        QTest::newRow("Enter") << "enter" << kPlayStatePlaying << pauseThenPlay;
        QTest::newRow("resume picture") << "click" << kPlayStatePlaying << pauseThenPlay;
        QTest::newRow("already paused: plays after")
            << "space" << kPlayStatePaused << QStringList{"play"};
        QTest::newRow("nothing playing: stays so") << "enter" << kPlayStateStopped << QStringList{};
    }

    void pauseScreenWaitsForAPress() {
        QFETCH(QString, resume);
        QFETCH(int, before);
        QFETCH(QStringList, calls);
        PlayerFixture f(playerOptions(1));
        PlayerScreen& p = f.player();
        RunState& s = f.state();
        f.playSong();
        if (before == kPlayStatePaused)
            p.parts().MediaControl->pause();
        if (before == kPlayStateStopped)
            p.parts().MediaControl->stop();
        f.clearMediaLog();
        // A press left over from before the pause does not end it.
        s.SwitchSelect = true;
        s.SwitchTab = true;

        bool checked = false;
        f.rig.events.after(20, [&] {
            QVERIFY(p.parts().FramePaused->isVisible());
            QCOMPARE(p.parts().FramePaused->twipLeft(),
                     (p.parts().PicSkin->twipWidth() - p.parts().FramePaused->twipWidth()) / 2);
            QCOMPARE(p.parts().FramePaused->twipTop(), 1.0);
            QCOMPARE(p.parts().PicSkin->children().last(), p.parts().FramePaused);
            QCOMPARE(p.parts().MediaControl->playState(),
                     before == kPlayStatePlaying ? kPlayStatePaused : before);
            checked = true;
            if (resume == "space")
                tapKey(Qt::Key_Space);
            else if (resume == "enter")
                tapKey(Qt::Key_Return);
            else
                click(p.parts().PicPlayFromPause);
        });
        const double start = f.rig.clock.t;
        f.transport().pauseSong();
        QVERIFY(checked);
        QVERIFY(f.rig.clock.t - start < 20.1);
        QVERIFY(p.parts().FramePaused->isHidden());
        QCOMPARE(s.SwitchSelect, false);
        QCOMPARE(s.SwitchTab, false);
        QCOMPARE(f.rig.media.calls, calls);
    }

    void changeSkinSavesOnlyTheSkin_data() {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::newRow("8 to 1") << 8 << 1;
        QTest::newRow("3 to 4") << 3 << 4;
    }

    void changeSkinSavesOnlyTheSkin() {
        QFETCH(int, from);
        QFETCH(int, to);
        // A carer's settings, far from the shipped ones, with a word outside ASCII.
        Options o = playerOptions(1, 2, {1, 3, 6});
        o.Skin = static_cast<qint16>(from);
        o.ScanSeconds = 7;
        o.LatchSeconds = 45;
        o.PlayOrder = 0;
        o.LangText[2] = QStringLiteral("Weiter \u00FCberspringen");
        o.LangText[9] = QStringLiteral("Ende");
        PlayerFixture f(o);
        PlayerScreen& p = f.player();
        const QByteArray before = f.optionsFileBytes();
        f.state().SwitchSelect = true;
        f.state().SwitchTab = true;

        f.transport().changeSkin();
        QCOMPARE(f.options().Skin, qint16(to));
        QCOMPARE(skinShown(p), skinPictureFile(static_cast<qint16>(to)));
        QCOMPARE(f.state().SwitchSelect, false);
        QCOMPARE(f.state().SwitchTab, false);

        // Line 7 holds the skin; every other byte of the file is as it was.
        QList<QByteArray> expected = before.split('\n');
        QCOMPARE(expected[6], formatNumberLine(static_cast<qint16>(from)) + '\r');
        expected[6] = formatNumberLine(static_cast<qint16>(to)) + '\r';
        QCOMPARE(f.optionsFileBytes(), expected.join('\n'));
        QCOMPARE(readOptionsFile(f.rig.appDir).options.Skin, qint16(to));
    }

    void changeSkinDoesNothingWhileAMovieShows() {
        Options o = playerOptions(1);
        o.Skin = 8;
        PlayerFixture f(o);
        PlayerScreen& p = f.player();
        const QByteArray before = f.optionsFileBytes();
        f.playSong(QStringLiteral("movie.mpg"));
        p.parts().MediaControl->setVisible(true);
        p.layOutMovie();
        f.state().SwitchSelect = true;
        f.state().SwitchTab = true;

        f.transport().changeSkin();
        QCOMPARE(f.options().Skin, qint16(8));
        QVERIFY(!p.parts().PicSkin->hasPicture());
        QCOMPARE(f.optionsFileBytes(), before);
        QCOMPARE(f.player().media().playState(), kPlayStatePlaying);
        QCOMPARE(f.state().SwitchSelect, false);
        QCOMPARE(f.state().SwitchTab, false);
    }
};

QTEST_MAIN(TransportTest)
#include "test_transport.moc"
