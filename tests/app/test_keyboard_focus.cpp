// The carer screens from the keyboard: each screen opens with the focus on its first control,
// Tab walks its controls in the screen's order and nothing of a screen behind it, and closing
// it gives the focus back to the control that opened it.
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QtTest>
#include <functional>

#include "TestRig.h"
#include "access/SwitchSettingsScreen.h"
#include "app/MainMenuPanel.h"
#include "app/Vellaro.h"
#include "playlists/PlaylistEditor.h"
#include "playlists/PlaylistPanels.h"
#include "sessionlog/SessionReportScreen.h"
#include "settings/ConfigScreen.h"
#include "settings/LanguagePanel.h"
#include "settings/SettingsScreen.h"

using namespace vellaro;
using namespace vellaro::test;

namespace {

struct ActiveWindow {
    ActiveWindow() : w(rig.makeWindow()) {
        w->showAndActivate();
        w->activateWindow();
        if (!QTest::qWaitForWindowActive(w.get()))
            qFatal("the test window did not become active");
    }
    TestRig rig;
    std::unique_ptr<Vellaro> w;
};

QString focusName() {
    QWidget* f = QApplication::focusWidget();
    return f ? f->objectName() : QStringLiteral("<none>");
}

// A key as the carer types it: shortcuts first, then the focused control.
void type(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* target = QApplication::focusWidget();
    QVERIFY2(target, "nothing has the focus");
    QTest::keyClick(target, Qt::Key(key), modifiers);
}

// The controls that Tab reaches from the focus, once round, by their names.
QStringList tabChain() {
    QStringList names;
    const QString first = focusName();
    names.append(first);
    for (int i = 0; i < 100; ++i) {
        type(Qt::Key_Tab);
        if (focusName() == first)
            return names;
        // The date box's parts are one control: its own stops go with it.
        if (focusName() != names.last())
            names.append(focusName());
    }
    return names;
}

using Pick = std::function<QWidget*(Vellaro&)>;
using Step = std::function<void(Vellaro&)>;

struct CarerScreen {
    Step reach;   // from the main menu to the screen that has the opener
    Pick opener;  // pressed with the row's key
    Pick closer;  // pressed with closeKey; none: the key closes the screen wherever the focus is
    int closeKey;
    QStringList chain;
    // Where the focus comes back to, when not to the opener.
    QString back = {};
};

}  // namespace

Q_DECLARE_METATYPE(CarerScreen)

class KeyboardFocusTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void screens_data() {
        QTest::addColumn<CarerScreen>("screen");
        QTest::addColumn<int>("openKey");
        const Step atMenu = [](Vellaro&) {};
        const Step atSettings = [](Vellaro& w) { w.FrameMainMenu->CmdSettings->click(); };
        const int space = Qt::Key_Space, enter = Qt::Key_Return;
        using W = Vellaro&;

        QTest::newRow("Settings")
            << CarerScreen{atMenu,
                           [](W w) { return w.FrameMainMenu->CmdSettings; },
                           [](W w) { return w.FrameSettings->CmdGlobalCancel; },
                           enter,
                           {"CmdGlobalSave",      "CmdGlobalCancel",    "OptSkin(1)",
                            "OptAccessMode(1)",   "SliderScanSeconds",  "cmdAddSeconds",
                            "CmdSubtractSeconds", "CheckControlBut(1)", "CheckControlBut(2)",
                            "CheckControlBut(3)", "CheckControlBut(4)", "CheckControlBut(5)",
                            "CheckControlBut(6)", "CmdDisplaySound",    "OptSynth(1)",
                            "CmdTestSpeech",      "CmdInstallSpeech",   "CmdSwitchSettings",
                            "OptAuditScan(1)",    "OptRandom(1)"}}
            << enter;
        QTest::newRow("Switch Settings")
            << CarerScreen{atSettings,
                           [](W w) { return w.FrameSettings->CmdSwitchSettings; },
                           nullptr,
                           Qt::Key_Escape,
                           {"SpinAcceptMs", "SpinIgnoreRepeatMs", "SpinFirstStepDelayMs",
                            "SpinHoldGraceMs", "CmdLearn(1)", "CmdResetKeys(1)", "CmdLearn(2)",
                            "CmdResetKeys(2)", "CheckJoystick", "CheckDuckUnderSpeech",
                            "CmdSwitchSave", "CmdSwitchCancel"}}
            << space;
        QTest::newRow("Display and Sound")
            << CarerScreen{atSettings,
                           [](W w) { return w.FrameSettings->CmdDisplaySound; },
                           nullptr,
                           enter,
                           {"CheckFullScreen", "CheckMovieFullScreen", "CheckScaleToFit",
                            "CheckResume", "CheckShowTime", "SpinVolume", "SpinVolumeCeiling",
                            "CheckVolumeButtons", "CheckLevelSongs"}}
            << enter;
        QTest::newRow("Language") << CarerScreen{atMenu,
                                                 [](W w) { return w.FrameMainMenu->CmdLang; },
                                                 [](W w) { return w.FrameLang->CmdLangSave; },
                                                 enter,
                                                 {"TextLang(1)", "TextLang(2)", "TextLang(3)",
                                                  "TextLang(4)", "TextLang(5)", "TextLang(8)",
                                                  "TextLang(9)", "TextLang(10)", "TextLang(11)",
                                                  "TextLang(12)", "TextLang(14)", "TextLang(15)",
                                                  "TextLang(16)", "TextLang(17)", "CmdLangSave",
                                                  "CmdLangCancel", "ListVoices", "CmdHearVoice"}}
                                  << space;
        QTest::newRow("New") << CarerScreen{
                                    atMenu,
                                    [](W w) { return w.FrameMainMenu->CmdNewPlaylist; },
                                    [](W w) { return w.FrameNewPlaylistName->CmdNewCancel; },
                                    enter,
                                    {"TextNewPlaylistName", "CmdSubmitNew", "CmdNewCancel"}}
                             << enter;
        QTest::newRow("Modify") << CarerScreen{atMenu,
                                               [](W w) { return w.FrameMainMenu->CmdEditPlaylist; },
                                               [](W w) { return w.FrameModName->CancelModname; },
                                               space,
                                               {"ListModname", "CancelModname"}}
                                << space;
        QTest::newRow("Copy") << CarerScreen{
                                     atMenu,
                                     [](W w) { return w.FrameMainMenu->CmdCopyPlaylist; },
                                     [](W w) { return w.FrameCopyPlaylist->CmdCopyPlaylistCancel; },
                                     enter,
                                     {"ListCopyPlaylist", "TextCopyPlaylist", "CmdCopyPlaylistFile",
                                      "CmdCopyPlaylistCancel"}}
                              << enter;
        QTest::newRow("Delete") << CarerScreen{
                                       atMenu,
                                       [](W w) { return w.FrameMainMenu->CmdDeletePlaylist; },
                                       [](W w) { return w.FrameDeletePlaylist->CmdDeleteCancel; },
                                       enter,
                                       {"ListDeletePlaylist", "CmdDeleteCancel"}}
                                << space;
        QTest::newRow("editor") << CarerScreen{
                                       [](W w) {
                                           w.FrameMainMenu->CmdNewPlaylist->setFocus();
                                           type(Qt::Key_Return);
                                           w.FrameNewPlaylistName->TextNewPlaylistName->setText(
                                               "Mine");
                                       },
                                       [](W w) { return w.FrameNewPlaylistName->CmdSubmitNew; },
                                       [](W w) { return w.FrameEditor->CmdPlayCancel; },
                                       enter,
                                       {"PlayList", "CmdMoveUp", "CmdMoveDown", "CmdAddSongs",
                                        "CmdClear", "CmdPlaylistSave", "CmdAddFolder",
                                        "CmdPlayCancel", "CmdExportPlaylist"},
                                       "CmdNewPlaylist"}
                                << enter;
        QTest::newRow("Session Report")
            << CarerScreen{atMenu,
                           [](W w) { return w.FrameMainMenu->CmdSessionReport; },
                           [](W w) { return w.FrameSessionReport->CmdBack; },
                           enter,
                           {"OptWeek", "DateReport", "CmdSavePdf", "CmdSaveCsv", "CmdBack",
                            "CheckLogEnabled", "CmdClearLog"}}
            << enter;
    }

    void screens() {
        QFETCH(CarerScreen, screen);
        QFETCH(int, openKey);
        ActiveWindow a;
        Vellaro& w = *a.w;
        screen.reach(w);
        QWidget* opener = screen.opener(w);
        opener->setFocus();
        QCOMPARE(focusName(), opener->objectName());

        // Straight to the first control: not through the buttons that give way to the screen.
        QSignalSpy moves(qApp, &QApplication::focusChanged);
        type(openKey);
        QCOMPARE(focusName(), screen.chain.first());
        QCOMPARE(moves.count(), 1);
        QCOMPARE(tabChain(), screen.chain);

        if (screen.closer)
            screen.closer(w)->setFocus();
        moves.clear();
        type(screen.closeKey);
        QCOMPARE(focusName(), screen.back.isEmpty() ? opener->objectName() : screen.back);
        QCOMPARE(moves.count(), 1);
    }

    // On Switch Settings the switches' keys are the test's, wherever the focus is: reached by
    // Space, the screen is not opened again by the next Space. The carer's keys work the screen.
    void switchSettingsFromTheKeyboard_data() {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("tested");    // a row in the test area
        QTest::addColumn<QString>("after");  // the focus after, or "closed"
        const int none = 0, alt = Qt::AltModifier;
        const QString accept = "SpinAcceptMs", save = "CmdSwitchSave",
                      duck = "CheckDuckUnderSpeech";
        QTest::newRow("Space") << accept << int(Qt::Key_Space) << none << true << accept;
        QTest::newRow("Enter") << accept << int(Qt::Key_Return) << none << true << accept;
        QTest::newRow("Space on a button") << save << int(Qt::Key_Space) << none << true << save;
        QTest::newRow("Space on a check box") << duck << int(Qt::Key_Space) << none << true << duck;
        QTest::newRow("Enter on a button")
            << save << int(Qt::Key_Return) << none << true << "closed";
        QTest::newRow("Tab") << accept << int(Qt::Key_Tab) << none << false << "SpinIgnoreRepeatMs";
        QTest::newRow("Shift+Tab") << "SpinIgnoreRepeatMs" << int(Qt::Key_Backtab)
                                   << int(Qt::ShiftModifier) << false << accept;
        QTest::newRow("Escape") << accept << int(Qt::Key_Escape) << none << false << "closed";
        QTest::newRow("Alt+S") << accept << int(Qt::Key_S) << alt << false << "closed";
    }
    void switchSettingsFromTheKeyboard() {
        QFETCH(QString, focus);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, tested);
        QFETCH(QString, after);
        ActiveWindow a;
        Vellaro& w = *a.w;
        SwitchSettingsScreen* screen = w.FrameSwitchSettings;
        w.FrameMainMenu->CmdSettings->click();
        w.FrameSettings->CmdSwitchSettings->setFocus();
        type(Qt::Key_Space);
        QVERIFY(screen->isVisible());
        // An acceptance time not saved yet, and a press on the test area: the next press keeps
        // both.
        screen->SpinAcceptMs->setValue(30);
        type(Qt::Key_Space);
        QCOMPARE(screen->ListPresses->count(), 1);

        screen->findChild<QWidget*>(focus)->setFocus();
        type(key, Qt::KeyboardModifiers(modifiers));
        QCOMPARE(screen->ListPresses->count(), tested ? 2 : 1);
        QVERIFY(!screen->CheckDuckUnderSpeech->isChecked());
        if (after == u"closed") {
            // An underlined letter presses its button as a click shown on it, a moment later.
            QTRY_VERIFY(screen->isHidden());
            QVERIFY(w.FrameSettings->isVisible());
            QCOMPARE(focusName(), QStringLiteral("CmdSwitchSettings"));
            QCOMPARE(w.config().switches().AcceptMs, key == Qt::Key_Escape ? 0 : 30);
            return;
        }
        QVERIFY(screen->isVisible());
        QVERIFY(w.FrameSettings->isHidden());
        QCOMPARE(screen->SpinAcceptMs->value(), 30);
        QCOMPARE(focusName(), after);
    }

    void theMainMenuStartsOnPlay() {
        ActiveWindow a;
        QCOMPARE(focusName(), QStringLiteral("CmdPlayAll"));
        QCOMPARE(tabChain(), (QStringList{"CmdPlayAll", "CmdSettings", "CmdUserGuide", "CmdQuit",
                                          "CmdNewPlaylist", "CmdEditPlaylist", "CmdCopyPlaylist",
                                          "CmdDeletePlaylist", "CmdLang", "CmdSessionReport",
                                          "CmdImportPlaylist"}));
    }

    // The speech windows stand in for the hidden main window; when they close, the Settings
    // screen is in front again, alone: the main menu behind it takes no focus and shows nothing.
    void aSpeechWindowGivesTheSettingsScreenBack_data() {
        QTest::addColumn<QString>("opener");
        QTest::addColumn<QString>("closer");
        QTest::addColumn<QStringList>("chain");  // the window's own
        QTest::newRow("test") << "CmdTestSpeech"
                              << "CmdCloseSpeech" << QStringList{"CmdTestSpeech", "CmdCloseSpeech"};
        QTest::newRow("install") << "CmdInstallSpeech"
                                 << "CmdInstallClose"
                                 << QStringList{"ListVoices", "CmdCopyInstall", "CmdInstallClose"};
    }
    void aSpeechWindowGivesTheSettingsScreenBack() {
        QFETCH(QString, opener);
        QFETCH(QString, closer);
        QFETCH(QStringList, chain);
        ActiveWindow a;
        Vellaro& w = *a.w;
        w.FrameMainMenu->CmdSettings->setFocus();
        type(Qt::Key_Return);
        const QStringList settings = tabChain();
        w.FrameSettings->findChild<QPushButton*>(opener)->setFocus();
        type(Qt::Key_Return);
        QWidget* window = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->isVisible() && top != &w)
                window = top;
        QVERIFY(window && w.isHidden());
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        QCOMPARE(tabChain(), chain);
        window->findChild<QPushButton*>(closer)->setFocus();
        type(Qt::Key_Return);
        QVERIFY(w.isVisible());
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));

        QVERIFY(w.FrameMainMenu->isHidden());
        QCOMPARE(focusName(), opener);
        QCOMPARE(w.FrameSettings->findChild<QPushButton*>(opener), QApplication::focusWidget());
        w.FrameSettings->CmdGlobalSave->setFocus();
        QCOMPARE(tabChain(), settings);
        // Leaving the Settings screen brings the main menu back as it should be.
        type(Qt::Key_Return);
        QVERIFY(w.FrameMainMenu->isVisible());
        QCOMPARE(focusName(), QStringLiteral("CmdSettings"));
    }
};

QTEST_MAIN(KeyboardFocusTest)
#include "test_keyboard_focus.moc"
