// Full-screen mode on fakes: the user's screens cover the screen and refuse a close request, the
// carer's chord cuts the session short from wherever it stands and frames the window, and a
// movie may fill the whole player.
#include <QApplication>
#include <QPushButton>
#include <QtTest>

#include "FileBytes.h"
#include "Input.h"
#include "SessionFixture.h"
#include "app/MainMenuPanel.h"
#include "app/Vellaro.h"
#include "media/MediaPlayerControl.h"
#include "skins/PlayerScreen.h"

using namespace vellaro;
using namespace vellaro::test;

namespace {

void setDisplay(SessionFixture& f, const char* keys) {
    writeFile(f.rig.appDir + QStringLiteral("/vellaro.conf"), QByteArray("[display]\n") + keys);
    f.w->config().load();
    f.w->fillScreen();
}

void chord() {
    keyDown(Qt::Key_Q, Qt::ControlModifier | Qt::AltModifier);
    keyUp(Qt::Key_Q, Qt::ControlModifier | Qt::AltModifier);
}

}  // namespace

class FullScreenTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void theChordLeavesForTheMenu_data() {
        QTest::addColumn<double>("chordAt");
        QTest::addColumn<bool>("pause");
        QTest::newRow("in the picker") << kPicked / 2 << false;
        QTest::newRow("while a song plays") << 1.0 << false;
        QTest::newRow("on the pause screen") << 1.5 << true;
    }
    void theChordLeavesForTheMenu() {
        QFETCH(double, chordAt);
        QFETCH(bool, pause);
        SessionFixture f(sessionOptions(3));
        f.addPlaylist("A", {"a.mp3"});
        setDisplay(f, "FullScreen=1\n");
        QVERIFY(f.w->isFullScreen());
        f.takeFirstLine();
        bool fullWhilePlaying = false;
        f.at(chordAt - 0.05, [&] {
            // A stray close request (a window manager's, a gesture) changes nothing.
            f.w->close();
            fullWhilePlaying = f.w->isFullScreen();
        });
        if (pause)
            f.at(1.0, [&] { click(f.player().parts().PicButPause); });
        f.at(chordAt, [&] { chord(); });
        QVERIFY(f.run(20, [&] { f.w->FrameMainMenu->CmdPlayAll->click(); }));
        QVERIFY(f.elapsed() < chordAt + 0.2);
        QVERIFY(fullWhilePlaying);
        QCOMPARE(f.rig.exit.ends, 0);
        QVERIFY(!f.w->isFullScreen());
        QVERIFY(f.w->FrameMainMenu->isVisible());
        QVERIFY(f.w->FrameMainMenu->CmdPlayAll->isEnabled());
        // The keyboard is back where the session began, not on a player's picture.
        QCOMPARE(QApplication::focusWidget(), f.w->FrameMainMenu->CmdPlayAll);
        QVERIFY(f.w->framePickPlaylist->isHidden());
        QVERIFY(f.w->FramePlayer->isHidden());
        QVERIFY(f.player().parts().FramePaused->isHidden());
        QVERIFY(f.player().parts().MediaControl->playState() != kPlayStatePlaying);

        // The next Play is the user's again: full screen.
        bool fullAgain = false;
        f.at(f.elapsed() + 0.1, [&] { fullAgain = f.w->isFullScreen(); });
        f.at(f.elapsed() + 0.15, [&] { chord(); });
        QVERIFY(f.run(f.elapsed() + 20, [&] { f.w->FrameMainMenu->CmdPlayAll->click(); }));
        QVERIFY(fullAgain);
        // Framed, the carer's window closes as always: the program ends.
        f.w->close();
        QCOMPARE(f.rig.exit.ends, 1);
    }

    void withoutTheModeTheChordIsNoKey() {
        SessionFixture f(sessionOptions(3));
        f.addPlaylist("A", {"a.mp3"});
        f.takeFirstLine();
        bool playerAfter = false;
        f.at(1.0, [&] { chord(); });
        f.at(1.5, [&] { playerAfter = f.w->FramePlayer->isVisible(); });
        QVERIFY(!f.play(2.0));
        QVERIFY(playerAfter);
        QVERIFY(!f.w->isFullScreen());
    }

    void aMovieFillsThePlayerWithTheButtonsOnTop() {
        SessionFixture f(sessionOptions(3));
        f.media(QStringLiteral("m.avi"), 1);
        f.addPlaylist("A", {"m.avi", "s.mp3"});
        setDisplay(f, "FullScreen=1\nMovieFullScreen=1\n");
        f.takeFirstLine();
        PlayerScreen& p = f.player();
        QRect movieRect;
        bool buttonsShown = false, skinPainted = true;
        f.at(0.8, [&] {
            movieRect =
                p.parts().MediaControl->isVisible() ? p.parts().MediaControl->geometry() : QRect();
            buttonsShown = p.parts().PicButPause->isVisible() && p.parts().PicButQuit->isVisible();
            skinPainted = p.parts().PicSkin->testAttribute(Qt::WA_OpaquePaintEvent);
        });
        QVERIFY(!f.play(2.0));
        QCOMPARE(movieRect, p.rect());
        QVERIFY(buttonsShown);
        QVERIFY(!skinPainted);
        // The song after it has the movie area back on the skin, at its place there.
        QCOMPARE(p.parts().MediaControl->parentWidget(), p.parts().PicSkin);
        QVERIFY(p.parts().PicSkin->testAttribute(Qt::WA_OpaquePaintEvent));
    }
};

QTEST_MAIN(FullScreenTest)
#include "test_full_screen.moc"
