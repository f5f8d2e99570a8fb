// The switches: Space and Enter through the application-wide key preview, and mouse presses
// on the player surface, as the input flags of the run state.
#include <QKeyEvent>
#include <QtTest>

#include "FakeClock.h"
#include "FileBytes.h"
#include "Input.h"
#include "NoSessionRecorder.h"
#include "PlayerPictures.h"
#include "TestRig.h"
#include "access/SwitchInput.h"
#include "app/MainMenuPanel.h"
#include "app/Vellaro.h"
#include "base/RunState.h"
#include "media/MediaPlayerControl.h"
#include "sessionlog/SessionRecorder.h"
#include "settings/AppConfig.h"
#include "skins/PlayerScreen.h"

using namespace vellaro;
using namespace vellaro::test;

namespace {

// A control that has the focus and counts the keys that reach it.
class KeyProbe final : public QWidget {
  public:
    KeyProbe() {
        setFocusPolicy(Qt::StrongFocus);
        resize(100, 100);
    }
    QList<int> pressed;
    QList<int> released;

  protected:
    void keyPressEvent(QKeyEvent* e) override { pressed.append(e->key()); }
    void keyReleaseEvent(QKeyEvent* e) override { released.append(e->key()); }
};

struct KeyStep {
    QEvent::Type type;
    int key;
    Qt::KeyboardModifiers modifiers;
    bool autoRepeat;
};

// "dn:Space", "up:Return", "rep:Space" (repeated down), "repup:Space", "clear" (a loop takes
// both switches), with "Shift+" or "Ctrl+" before a key for its modifier.
QList<KeyStep> parseScript(const QString& script) {
    static const QMap<QString, int> keys = {{"Space", Qt::Key_Space}, {"Return", Qt::Key_Return},
                                            {"Enter", Qt::Key_Enter}, {"A", Qt::Key_A},
                                            {"Shift", Qt::Key_Shift}, {"Ctrl", Qt::Key_Control}};
    QList<KeyStep> steps;
    for (const QString& token : script.split(' ', Qt::SkipEmptyParts)) {
        if (token == "clear") {
            steps.append({QEvent::None, 0, {}, false});
            continue;
        }
        const QString kind = token.section(':', 0, 0);
        QString key = token.section(':', 1);
        Qt::KeyboardModifiers mods;
        if (key.startsWith("Shift+"))
            mods = Qt::ShiftModifier;
        if (key.startsWith("Ctrl+"))
            mods = Qt::ControlModifier;
        key = key.section('+', -1);
        const bool down = kind == "dn" || kind == "rep";
        const bool repeat = kind == "rep" || kind == "repup";
        steps.append({down ? QEvent::KeyPress : QEvent::KeyRelease, keys.value(key), mods, repeat});
    }
    return steps;
}

}  // namespace

class SwitchInputTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void keys_data() {
        QTest::addColumn<QString>("script");
        QTest::addColumn<int>("tab");
        QTest::addColumn<int>("select");
        QTest::addColumn<int>("spaceHeld");
        QTest::addColumn<int>("keyReady");
        QTest::newRow("space down") << "dn:Space" << 1 << 0 << 1 << 0;
        QTest::newRow("space press and release") << "dn:Space up:Space" << 1 << 0 << 0 << 1;
        QTest::newRow("held space counts once")
            << "dn:Space clear rep:Space repup:Space rep:Space repup:Space rep:Space" << 0 << 0 << 1
            << 0;
        QTest::newRow("enter") << "dn:Return" << 0 << 1 << 0 << 0;
        QTest::newRow("keypad enter") << "dn:Enter" << 0 << 1 << 0 << 0;
        QTest::newRow("shift+space") << "dn:Shift dn:Shift+Space" << 1 << 0 << 1 << 0;
        QTest::newRow("ctrl+enter") << "dn:Ctrl dn:Ctrl+Return" << 0 << 1 << 0 << 0;
        QTest::newRow("enter held blocks space") << "dn:Return dn:Space" << 0 << 1 << 0 << 0;
        QTest::newRow("enter's repetition blocks space")
            << "dn:Return repup:Return rep:Return dn:Space" << 0 << 1 << 0 << 0;
        QTest::newRow("a release re-arms")
            << "dn:Return dn:Space up:Space dn:Space" << 1 << 1 << 1 << 0;
        QTest::newRow("another key takes the press") << "dn:A dn:Space" << 0 << 0 << 0 << 0;
        QTest::newRow("any key-up ends the hold") << "dn:Space dn:A up:A" << 1 << 0 << 0 << 1;
        QTest::newRow("flags stay until taken")
            << "dn:Space up:Space dn:Return up:Return" << 1 << 1 << 0 << 1;
    }

    void keys() {
        QFETCH(QString, script);
        RunState state;
        state.KeyReady = true;
        FakeClock clock;
        NoSessionRecorder noLog;
        SwitchInput input(state, clock, noLog);
        input.install();
        KeyProbe probe;
        probe.show();
        probe.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&probe));
        probe.setFocus();

        for (const KeyStep& step : parseScript(script)) {
            if (step.type == QEvent::None) {
                state.SwitchTab = false;
                state.SwitchSelect = false;
            } else if (step.type == QEvent::KeyPress) {
                keyDown(step.key, step.modifiers, step.autoRepeat);
            } else {
                keyUp(step.key, step.modifiers, step.autoRepeat);
            }
        }
        QFETCH(int, tab);
        QFETCH(int, select);
        QFETCH(int, spaceHeld);
        QFETCH(int, keyReady);
        QCOMPARE(state.SwitchTab, bool(tab));
        QCOMPARE(state.SwitchSelect, bool(select));
        QCOMPARE(state.SpaceHeld, bool(spaceHeld));
        QCOMPARE(state.KeyReady, bool(keyReady));
        // Nothing is consumed: the focused control sees every key.
        QCOMPARE(probe.pressed.size() + probe.released.size(),
                 parseScript(script).size() - script.count("clear"));
    }

    // The settings of vellaro.conf: learned keys, joystick buttons and the filters, on real key
    // events and the fake clock. Steps: "dn:F7", "up:F7", "btn:1" and "btnup:1" (a joystick
    // button), "+50" (50 ms pass, then the loops' poll).
    void filteredSwitches_data() {
        QTest::addColumn<QString>("conf");
        QTest::addColumn<QString>("script");
        QTest::addColumn<int>("tab");
        QTest::addColumn<int>("select");
        QTest::addColumn<int>("spaceHeld");
        QTest::newRow("defaults: Space, Enter, keypad Enter")
            << ""
            << "dn:Space up:Space dn:Enter" << 1 << 1 << 0;
        QTest::newRow("F7 learned as switch 1: Space is no switch")
            << "Switch1Keys=F7"
            << "dn:Space up:Space" << 0 << 0 << 0;
        QTest::newRow("F7 learned as switch 1 steps") << "Switch1Keys=F7"
                                                      << "dn:F7" << 1 << 0 << 1;
        QTest::newRow("several keys a switch, both switches learned")
            << "Switch1Keys=F7, 1\nSwitch2Keys=2"
            << "dn:1 up:1 dn:Return up:Return dn:2" << 1 << 1 << 0;
        QTest::newRow("a key named for both switches is switch 1's")
            << "Switch1Keys=Return"
            << "dn:Return up:Return dn:Enter" << 1 << 1 << 0;
        QTest::newRow("accept: a short press counts for nothing")
            << "AcceptMs=100"
            << "dn:Space +50 up:Space +100" << 0 << 0 << 0;
        QTest::newRow("accept: not before its time") << "AcceptMs=100"
                                                     << "dn:Return +99" << 0 << 0 << 0;
        QTest::newRow("accept: at the poll of its time") << "AcceptMs=100"
                                                         << "dn:Space +99 +1" << 1 << 0 << 1;
        QTest::newRow("ignore repeats: a bounce is dropped")
            << "IgnoreRepeatMs=300"
            << "dn:Space up:Space clear +100 dn:Space" << 0 << 0 << 0;
        QTest::newRow("hold grace: a short release keeps Space held")
            << "HoldGraceMs=200"
            << "dn:Space up:Space +150" << 1 << 0 << 1;
        QTest::newRow("hold grace: a longer one does not")
            << "HoldGraceMs=200"
            << "dn:Space up:Space +150 +50" << 1 << 0 << 0;
        QTest::newRow("joystick: button 1 steps and holds, 2 selects, 3 nothing")
            << ""
            << "btn:3 btnup:3 btn:1 btn:2" << 1 << 1 << 1;
        QTest::newRow("joystick: a key pressed meanwhile does not end the button's hold")
            << ""
            << "btn:1 dn:A up:A" << 1 << 0 << 1;
        QTest::newRow("joystick: button 3 learned for switch 2, button 2 is none")
            << "Switch2Buttons=3"
            << "btn:2 btnup:2 btn:3" << 0 << 1 << 0;
        QTest::newRow("joystick: the filters apply")
            << "AcceptMs=100"
            << "btn:2 +50 btnup:2 btn:1 +100" << 1 << 0 << 1;
    }

    void filteredSwitches() {
        QFETCH(QString, conf);
        QFETCH(QString, script);
        QTemporaryDir dir;
        writeFile(dir.filePath(AppConfig::fileName()),
                  "[switches]\n" + conf.replace("\\n", "\n").toUtf8() + "\n");
        AppConfig config(dir.path());
        config.load();
        RunState state;
        state.KeyReady = true;
        FakeClock clock;
        NoSessionRecorder noLog;
        SwitchInput input(state, clock, noLog);
        input.setSettings(config.switches());
        input.install();
        KeyProbe probe;
        probe.show();
        probe.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&probe));
        probe.setFocus();

        static const QMap<QString, int> keys = {
            {"Space", Qt::Key_Space}, {"Return", Qt::Key_Return}, {"Enter", Qt::Key_Enter},
            {"F7", Qt::Key_F7},       {"1", Qt::Key_1},           {"2", Qt::Key_2},
            {"A", Qt::Key_A}};
        for (const QString& step : script.split(' ')) {
            const QString arg = step.section(':', 1);
            if (step == "clear") {
                state.SwitchTab = state.SwitchSelect = false;
            } else if (step.startsWith('+')) {
                clock.t += step.mid(1).toInt() / 1000.0;
                input.poll();
            } else if (step.startsWith("dn:")) {
                keyDown(keys.value(arg));
            } else if (step.startsWith("up:")) {
                keyUp(keys.value(arg));
            } else if (step.startsWith("btn:")) {
                input.buttonDown(arg.toInt());
            } else if (step.startsWith("btnup:")) {
                input.buttonUp(arg.toInt());
            }
        }
        QFETCH(int, tab);
        QFETCH(int, select);
        QFETCH(int, spaceHeld);
        QCOMPARE(state.SwitchTab, bool(tab));
        QCOMPARE(state.SwitchSelect, bool(select));
        QCOMPARE(state.SpaceHeld, bool(spaceHeld));
    }

    // The switch test hears each key once, however many parents the event visits.
    void theWatcherHearsEveryKeyOnce() {
        RunState state;
        state.KeyReady = true;
        FakeClock clock;
        NoSessionRecorder noLog;
        SwitchInput input(state, clock, noLog);
        input.install();
        QStringList heard;
        input.setObserver([&heard](const RawSwitchEvent& e) {
            heard << QStringLiteral("%1%2 %3")
                         .arg(e.source == RawSwitchEvent::Source::Key ? "key" : "button")
                         .arg(e.code)
                         .arg(e.down ? "down" : "up");
        });
        QWidget parent;
        auto* child = new QWidget(&parent);  // takes the focus and ignores every key
        child->setFocusPolicy(Qt::StrongFocus);
        parent.show();
        parent.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&parent));
        child->setFocus();
        keyDown(Qt::Key_F5);
        keyDown(Qt::Key_F5, Qt::NoModifier, true);
        keyUp(Qt::Key_F5);
        input.buttonDown(4);
        QCOMPARE(heard, (QStringList{QString("key%1 down").arg(Qt::Key_F5),
                                     QString("key%1 up").arg(Qt::Key_F5), "button4 down"}));
    }

    void theWindowPreviewsKeysAndActivationReArmsThem() {
        TestRig rig;
        auto w = rig.makeWindow();
        w->showAndActivate();
        KeyProbe probe;  // a focused control of some other window of the program
        probe.show();
        probe.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&probe));
        probe.setFocus();

        keyDown(Qt::Key_Return);
        QCOMPARE(w->state().SwitchSelect, true);
        QCOMPARE(w->state().KeyReady, false);
        // The key-up went elsewhere: activation arms the keys again all the same.
        w->activate();
        QCOMPARE(w->state().KeyReady, true);
        keyDown(Qt::Key_Space);
        QCOMPARE(w->state().SwitchTab, true);
        QCOMPARE(probe.pressed, (QList<int>{Qt::Key_Return, Qt::Key_Space}));
    }

    void mousePresses_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("button");
        QTest::addColumn<bool>("holds");
        const char* surface[] = {"FramePlayer", "PicSkin",        "PicSong",
                                 "LabPlaying",  "LabNextPlaying", "LabelKeys"};
        const Qt::MouseButton buttons[] = {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton};
        for (const char* name : surface)
            for (Qt::MouseButton b : buttons)
                QTest::addRow("%s button %d", name, int(b)) << name << int(b) << true;
        for (const char* name : {"PicButSkip", "PicButQuitOn", "MediaControl", "FramePaused",
                                 "PicPlayFromPause", "LabPaused"})
            QTest::addRow("%s", name) << name << int(Qt::LeftButton) << false;
    }

    void mousePresses() {
        QFETCH(QString, control);
        QFETCH(int, button);
        QFETCH(bool, holds);
        TestRig rig;
        writePlayerPictures(rig.appDir);
        auto w = rig.makeWindow();
        w->showAndActivate();
        PlayerScreen& p = w->player();
        w->FrameMainMenu->hide();
        QWidget* target = control == "FramePlayer" ? &p : p.findChild<QWidget*>(control);
        QVERIFY(target);
        // The control and its containers show; nothing else lies over it.
        for (QWidget* c = target; c != w.get(); c = c->parentWidget())
            c->show();

        const auto b = static_cast<Qt::MouseButton>(button);
        mouseDown(target, b);
        QCOMPARE(w->state().MouseHeld, bool(holds ? 1 : 0));
        mouseUp(target, b);
        QCOMPARE(w->state().MouseHeld, false);
    }
};

QTEST_MAIN(SwitchInputTest)
#include "test_switch_input.moc"
