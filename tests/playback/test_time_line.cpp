// The player's time line on fakes: shown under the labels while the carer's setting is on,
// for songs and movies, following the entry second by second; never shown while it is off.
#include <QtTest>

#include "SessionFixture.h"
#include "media/MediaPlayerControl.h"
#include "settings/AppConfig.h"
#include "skins/PlayerScreen.h"

using namespace vellaro;
using namespace vellaro::test;

namespace {
struct Seen {
    bool shown = false;
    QString text;
    bool clearOfTheRest = false;  // under the labels, or under the movie's picture
};
}  // namespace

class TimeLineTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void followsTheEntry_data() {
        QTest::addColumn<bool>("on");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<double>("at");
        QTest::addColumn<QString>("text");  // "" where it is hidden
        // The entry starts at about 0.2 s.
        QTest::newRow("off: none") << false << "a.mp3" << 84.0 << "";
        QTest::newRow("song at its start") << true << "a.mp3" << 0.5 << "0:00 / 4:56";
        QTest::newRow("song at 1:23") << true << "a.mp3" << 84.0 << "1:23 / 4:56";
        QTest::newRow("the next second, at once") << true << "a.mp3" << 84.3 << "1:24 / 4:56";
        QTest::newRow("movie: shown over the movie arrangement")
            << true << "m.mpg" << 84.0 << "1:23 / 4:56";
        QTest::newRow("the next entry starts from 0") << true << "a.mp3" << 297.0 << "0:00 / 0:10";
    }

    void followsTheEntry() {
        QFETCH(bool, on);
        QFETCH(QString, entry);
        QFETCH(double, at);
        QFETCH(QString, text);
        SessionFixture f(sessionOptions(3));
        PlayerSettings player;
        player.ShowTime = on;
        f.config().setPlayer(player);
        f.rig.events.frame = 0.05;
        f.media(entry, 296);
        f.media("b.mp3", 10);
        f.addPlaylist("A", {entry, "b.mp3"});
        f.takeFirstLine();
        Seen seen;
        f.at(at, [&] {
            const PlayerScreen& p = f.player();
            const TwipLabel* label = p.parts().LabTime;
            // Labels and picture are drawn first: the line keeps out of their way but for the
            // movie area's last twips.
            const bool clear = p.parts().MediaControl->isVisible()
                                   ? label->twipTop() >= p.parts().MediaControl->twipTop() +
                                                             p.parts().MediaControl->twipHeight() -
                                                             100
                                   : label->twipTop() >= p.parts().LabNextPlaying->twipTop() +
                                                             p.parts().LabNextPlaying->twipHeight();
            seen = {label->isVisible(), label->text(), clear};
        });
        f.play(at + 0.1);
        QCOMPARE(seen.shown, !text.isEmpty());
        if (!text.isEmpty()) {
            QCOMPARE(seen.text, text);
            QVERIFY(seen.clearOfTheRest);
        }
    }
};

QTEST_MAIN(TimeLineTest)
#include "test_time_line.moc"
