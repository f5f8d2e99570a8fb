// The main window on fakes: panels, activation, the main menu, the user guide and shutdown.
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>
#include <QtTest>

#include "FileBytes.h"
#include "Input.h"
#include "TestRig.h"
#include "app/MainMenuPanel.h"
#include "app/UserGuideWindow.h"
#include "app/Vellaro.h"
#include "base/Twips.h"
#include "media/MediaPlayerControl.h"
#include "settings/ConfigScreen.h"

using namespace vellaro;
using namespace vellaro::test;

class MainWindowTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void windowLooksAsSpecified() {
        TestRig rig;
        auto w = rig.makeWindow();
        QCOMPARE(w->windowTitle(), QStringLiteral("Orvane Software - Switch Accessible Vellaro"));
        QCOMPARE(w->palette().color(QPalette::Window), QColor(Qt::black));
        QVERIFY(!(w->windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(w->windowFlags() & Qt::WindowCloseButtonHint);
        w->showAndActivate();
        QVERIFY(w->windowState() & Qt::WindowMaximized);
    }

    // A fixed window that fills the available area, frame and title bar included: nothing can
    // resize it, and no restore can put its title bar out of reach.
    void theWindowIsFixedOverTheAvailableArea() {
        TestRig rig;
        auto w = rig.makeWindow();
        w->showAndActivate();
        const QRect area = w->screen()->availableGeometry();
        QCOMPARE(w->frameGeometry(), area);
        QCOMPARE(w->minimumSize(), w->maximumSize());
        // Restored by the window manager, or by the editor's return: the same place.
        w->showNormal();
        QVERIFY(area.contains(w->frameGeometry()));
        w->FrameEditor->fitWindowToEditor();
        w->FrameEditor->maximizeWindow();
        QCOMPARE(w->frameGeometry(), area);
    }

    // vellaro.conf changed while the program runs counts from the main menu's return.
    void vellaroConfIsReadAgainWhenTheMainMenuComesBack() {
        TestRig rig;
        auto w = rig.makeWindow();
        w->showAndActivate();
        QVERIFY(!w->isFullScreen());
        writeFile(rig.appDir + QStringLiteral("/vellaro.conf"), "[display]\nFullScreen=1\n");
        w->secondaryWindowClosed();
        QVERIFY(w->isFullScreen());
    }

    // Full-screen mode and the playlist editor, a carer's screen in a window of its own size:
    // the chord there keeps that window, and the editor's return fills the screen framed.
    void theEditorKeepsItsWindowInFullScreenMode() {
        TestRig rig;
        writeFile(rig.appDir + QStringLiteral("/vellaro.conf"), "[display]\nFullScreen=1\n");
        auto w = rig.makeWindow();
        w->showAndActivate();
        QVERIFY(w->isFullScreen());
        w->FrameEditor->fitWindowToEditor();
        QVERIFY(!w->isFullScreen());
        const QSize fitted = w->size();
        keyDown(Qt::Key_Q, Qt::ControlModifier | Qt::AltModifier);
        QCOMPARE(w->size(), fitted);
        w->FrameEditor->maximizeWindow();
        QVERIFY(!w->isFullScreen());
        QVERIFY(w->windowState() & Qt::WindowMaximized);
    }

    void panelsLieFrontToBackInTableOrder() {
        TestRig rig;
        auto w = rig.makeWindow();
        QStringList order;
        for (QObject* child : w->children())
            if (auto* widget = qobject_cast<QWidget*>(child))
                order.append(widget->objectName());
        // The program's own screens, each shown alone, last: the Session Report over the whole
        // window, the Switch Settings and the Display and Sound Settings.
        QCOMPARE(order, (QStringList{"FrameQuitYesNo", "FrameMainMenu", "FrameEditor",
                                     "framePickPlaylist", "FramePlayer", "FrameSettings",
                                     "FrameSessionReport", "FrameSwitchSettings", "FrameConfig"}));
    }

    void activationShowsTheCentredMenuAndPlaysTheGong() {
        TestRig rig;
        auto w = rig.makeWindow();
        w->state().QuitClicked = true;
        w->state().KeyReady = false;
        w->FrameEditor->show();
        w->FramePlayer->show();
        w->framePickPlaylist->show();
        w->player().parts().PicSkin->show();
        w->showAndActivate();

        QCOMPARE(w->state().QuitClicked, false);
        QCOMPARE(w->state().KeyReady, true);
        QVERIFY(w->player().parts().PicSkin->isHidden());
        QVERIFY(w->FrameEditor->isHidden());
        QCOMPARE(w->FrameEditor->pos(), QPoint(0, 0));
        QVERIFY(w->FramePlayer->isHidden());
        QVERIFY(w->framePickPlaylist->isHidden());
        QVERIFY(w->FrameMainMenu->isVisible());

        QWidget* menu = w->FrameMainMenu;
        QCOMPARE(menu->size(), QSize(twipsToPixels(9870), twipsToPixels(7785)));
        QCOMPARE(menu->x(), twipsToPixels((w->width() * 15.0 - 9870) / 2));
        QCOMPARE(menu->y(), twipsToPixels((w->height() * 15.0 - 7785) / 2));

        // The gong is the last step: nothing waits for it.
        QCOMPARE(rig.media.calls.mid(rig.media.calls.size() - 2),
                 (QStringList{"file " + rig.appDir + "/aobj_gong.wav", "play"}));
    }

    // The media layer starts after the first paint: the gong waits for it, and stays silent
    // when the user has gone on from the main menu by then.
    void theGongWaitsForTheMediaLayer_data() {
        QTest::addColumn<bool>("leftTheMenu");
        QTest::newRow("still at the main menu") << false;
        QTest::newRow("gone on to the picker") << true;
    }
    void theGongWaitsForTheMediaLayer() {
        QFETCH(bool, leftTheMenu);
        TestRig rig;
        rig.mediaReady = false;
        auto w = rig.makeWindow();
        w->showAndActivate();
        QVERIFY(w->FrameMainMenu->isVisible());
        QCOMPARE(rig.media.calls.count("play"), 0);
        if (leftTheMenu)
            w->FrameMainMenu->hide();
        QCOMPARE(rig.waitingForMedia.size(), size_t(1));
        rig.waitingForMedia.front()();
        QCOMPARE(rig.media.calls.count("play"), leftTheMenu ? 0 : 1);
    }

    void activationLeavesTheSettingsScreenInFront() {
        TestRig rig;
        auto w = rig.makeWindow();
        w->showAndActivate();
        w->FrameSettings->show();
        w->secondaryWindowClosed();
        QVERIFY(w->FrameSettings->isVisible());
        QCOMPARE(rig.media.calls.count("play"), 2);
    }

    // Its one button on the Settings screen opens the screen centred in its place; leaving it
    // brings the Settings screen back as the carer left it.
    void displayAndSoundSettingsOpenFromTheSettingsScreen() {
        TestRig rig;
        auto w = rig.makeWindow();
        w->showAndActivate();
        w->FrameMainMenu->CmdSettings->click();
        w->FrameSettings->CmdDisplaySound->click();
        QVERIFY(w->FrameConfig->isVisible());
        QVERIFY(w->FrameSettings->isHidden());
        QCOMPARE(w->FrameConfig->geometry().center(), w->rect().center());
        w->FrameConfig->CmdConfigCancel->click();
        QVERIFY(w->FrameConfig->isHidden());
        QVERIFY(w->FrameSettings->isVisible());
    }

    void menuButtonsHaveTheirCaptionsPlacesAndTabOrder() {
        TestRig rig;
        auto w = rig.makeWindow();
        w->showAndActivate();
        struct Expected {
            const char* caption;
            QRect twips;
        };
        const Expected expected[] = {
            {"Play", {555, 240, 2355, 495}},
            {"Settings", {555, 855, 2355, 495}},
            {"User Guide", {555, 1440, 2355, 495}},
            {"Quit", {555, 2040, 2355, 495}},
            {"Create A New Playlist", {195, 375, 2355, 360}},
            {"Modify an Existing Playlist", {195, 915, 2355, 360}},
            {"Copy a Playlist", {195, 1455, 2355, 360}},
            {"Delete a Playlist", {195, 1995, 2355, 360}},
            {"Language Customization", {555, 5760, 2355, 495}},
        };
        auto buttons = w->FrameMainMenu->tabOrder();
        for (size_t i = 0; i < buttons.size(); ++i) {
            QCOMPARE(buttons[i]->text(), QString::fromLatin1(expected[i].caption));
            const QRect& t = expected[i].twips;
            QCOMPARE(buttons[i]->geometry(), twipsRect(t.x(), t.y(), t.width(), t.height()));
        }
        auto* group = w->FrameMainMenu->FramePlaylistMaintenance;
        QCOMPARE(group->title(), QStringLiteral("Playlist Maintenance"));
        for (int i = 4; i < 8; ++i)
            QCOMPARE(buttons[i]->parentWidget(), group);

        // Tab walks the nine buttons in table order.
        for (size_t i = 0; i + 1 < buttons.size(); ++i) {
            QWidget* next = buttons[i]->nextInFocusChain();
            while (!(next->focusPolicy() & Qt::TabFocus))
                next = next->nextInFocusChain();
            QCOMPARE(next, buttons[i + 1]);
        }
    }

    void disablingTheMenuDimsTwelveButtonsAndHidesTheLogo() {
        TestRig rig;
        auto w = rig.makeWindow();
        w->showAndActivate();
        auto buttons = w->mainMenuButtons();
        QCOMPARE(buttons.size(), 12);
        QStringList names;
        for (QWidget* b : buttons)
            names.append(b->objectName());
        QVERIFY(names.contains("CmdTestSpeech") && names.contains("CmdInstallSpeech"));
        QVERIFY(names.contains("CmdImportPlaylist"));

        w->state().PlaylistChanged = true;
        w->disableMainMenu();
        for (QWidget* b : buttons)
            QVERIFY2(!b->isEnabled(), qPrintable(b->objectName()));
        QVERIFY(w->FrameMainMenu->ImLogo->isHidden());
        QCOMPARE(w->state().PlaylistChanged, true);
        // The program's two buttons in the logo's place give way with it to the panel there.
        QWidget* besideLogo[] = {w->FrameMainMenu->CmdSessionReport,
                                 w->FrameMainMenu->CmdImportPlaylist};
        for (QWidget* b : besideLogo)
            QVERIFY(b->isHidden());

        w->enableMainMenu();
        for (QWidget* b : buttons)
            QVERIFY(b->isEnabled());
        QVERIFY(w->FrameMainMenu->ImLogo->isVisible());
        for (QWidget* b : besideLogo)
            QVERIFY(b->isVisible());
        QCOMPARE(w->state().PlaylistChanged, false);
    }

    void showMainMenuHidesOnlyTheNewModifyAndDeletePanels() {
        TestRig rig;
        auto w = rig.makeWindow();
        w->showAndActivate();
        QFrame* panels[] = {w->FrameNewPlaylistName, w->FrameModName, w->FrameDeletePlaylist,
                            w->FrameCopyPlaylist, w->FrameLang};
        for (QFrame* p : panels)
            p->show();
        w->FrameMainMenu->hide();
        w->disableMainMenu();
        w->showMainMenu();
        QVERIFY(w->FrameNewPlaylistName->isHidden());
        QVERIFY(w->FrameModName->isHidden());
        QVERIFY(w->FrameDeletePlaylist->isHidden());
        QVERIFY(w->FrameCopyPlaylist->isVisible());
        QVERIFY(w->FrameLang->isVisible());
        QVERIFY(w->FrameMainMenu->isVisible());
        QVERIFY(w->FrameMainMenu->CmdPlayAll->isEnabled());
    }

    // The desktop opens the guide; where it has no program for HTML the program shows the guide
    // itself, in a window that takes the main window's place until it closes.
    void userGuide_data() {
        QTest::addColumn<bool>("noProgram");
        QTest::addColumn<bool>("guidePresent");
        QTest::addColumn<bool>("ownWindow");
        QTest::newRow("the desktop opens it") << false << true << false;
        QTest::newRow("no program for HTML") << true << true << true;
        QTest::newRow("no program, no guide") << true << false << false;
    }
    void userGuide() {
        QFETCH(bool, noProgram);
        QFETCH(bool, guidePresent);
        QFETCH(bool, ownWindow);
        TestRig rig;
        rig.shell.noProgram = noProgram;
        const QString path = rig.appDir + "/aobj_user_guide.htm";
        if (!guidePresent)
            QVERIFY(QFile::remove(path));
        auto w = rig.makeWindow();
        w->showAndActivate();
        const auto gongs = rig.media.calls.count("play");

        w->FrameMainMenu->CmdUserGuide->click();
        QCOMPARE(rig.shell.opened, QStringList{path});
        QCoreApplication::processEvents();  // the desktop's answer
        UserGuideWindow* guide = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* g = qobject_cast<UserGuideWindow*>(top); g && g->isVisible())
                guide = g;
        QCOMPARE(guide != nullptr, ownWindow);
        QVERIFY(!rig.exit.ended());
        if (!ownWindow) {
            QVERIFY(w->isVisible());
            return;
        }
        QVERIFY(w->isHidden());
        QCOMPARE(guide->windowTitle(), QStringLiteral("Vellaro User Guide"));
        QVERIFY(guide->TextGuide->toPlainText().contains("Starting Vellaro and the main menu"));
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        QVERIFY(screen.contains(guide->frameGeometry()));

        QTest::mouseClick(guide->CmdCloseGuide, Qt::LeftButton);
        QVERIFY(guide->isHidden());
        QVERIFY(w->isVisible());
        QVERIFY(w->FrameMainMenu->isVisible());
        QCOMPARE(rig.media.calls.count("play"), gongs + 1);  // activation ran again
    }

    void startupKeepsTheVolumeAndQuitRestoresIt() {
        TestRig rig;
        rig.mixer.volume = 30000;
        auto w = rig.makeWindow();
        QVERIFY(w->load());
        w->showAndActivate();
        rig.mixer.volume = 65536;  // someone turns it up while the program runs

        QStringList mediaAtEnd;
        QList<quint32> writesAtEnd;
        int speechStopsAtEnd = 0;
        rig.exit.onEnd = [&] {
            mediaAtEnd = rig.media.calls;
            writesAtEnd = rig.mixer.writes;
            speechStopsAtEnd = rig.speech.stops;
        };
        w->FrameMainMenu->CmdQuit->click();
        QCOMPARE(rig.exit.ends, 1);
        QCOMPARE(mediaAtEnd.last(), QStringLiteral("stop"));
        QCOMPARE(speechStopsAtEnd, 1);
        QCOMPARE(writesAtEnd, QList<quint32>{30000});
        QVERIFY(rig.messages.shown.isEmpty());
    }

    void closingTheWindowQuitsTheSameWay() {
        TestRig rig;
        rig.mixer.volume = 12345;
        auto w = rig.makeWindow();
        QVERIFY(w->load());
        w->showAndActivate();
        rig.mixer.volume = 1;
        w->close();
        QCOMPARE(rig.exit.ends, 1);
        QCOMPARE(rig.mixer.writes, QList<quint32>{12345});
        QCOMPARE(rig.media.calls.last(), QStringLiteral("stop"));
    }

    void quitDuringALoopEndsTheLoop() {
        // A close request delivered inside a polling loop's yield ends the program there.
        TestRig rig;
        auto w = rig.makeWindow();
        QVERIFY(w->load());
        w->showAndActivate();
        rig.events.after(3.0, [&] { w->close(); });
        double start = rig.clock.t;
        bool ended = false;
        try {
            for (;;)
                rig.events.waitForEvent(1.0);
        } catch (const ProgramEnded&) {
            ended = true;
        }
        QVERIFY(ended);
        QVERIFY(rig.clock.t - start >= 3.0 && rig.clock.t - start < 3.1);
        QCOMPARE(rig.exit.ends, 1);
    }

    void noSoundServerIsToldOnceAndStartupGoesOn() {
        TestRig rig;
        rig.mixer.noServer = true;
        auto w = rig.makeWindow();
        QVERIFY(w->load());
        w->showAndActivate();
        QCOMPARE(rig.messages.shown.size(), 1);
        QCOMPARE(rig.messages.shown[0].text, QStringLiteral("Couldn't open the mixer."));
        QCOMPARE(rig.messages.shown[0].title, QStringLiteral("vellaro"));
        QCOMPARE(rig.messages.shown[0].buttons, MessageButtons::Ok);
        QVERIFY(w->FrameMainMenu->isVisible());
        w->secondaryWindowClosed();  // activation again: no second message
        w->quitProgram();
        QCOMPARE(rig.messages.shown.size(), 1);
        QVERIFY(rig.mixer.writes.isEmpty());
        QCOMPARE(rig.exit.ends, 1);
    }
};

QTEST_MAIN(MainWindowTest)
#include "test_main_window.moc"
