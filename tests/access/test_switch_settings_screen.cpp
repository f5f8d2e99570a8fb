// The Switch Settings screen: the test area judges each press by the times on the screen as they
// stand, learns keys and buttons, suggests an acceptance time, and saves vellaro.conf.
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

#include "FakeClock.h"
#include "FakeJoysticks.h"
#include "Fakes.h"
#include "FileBytes.h"
#include "access/SwitchMonitor.h"
#include "access/SwitchSettingsScreen.h"
#include "settings/AppConfig.h"

using namespace vellaro;
using namespace vellaro::test;

namespace {

class FakeMonitor final : public SwitchMonitor {
  public:
    void setObserver(std::function<void(const RawSwitchEvent&)> o) override { observer = o; }
    std::function<void(const RawSwitchEvent&)> observer;
};

struct Screen {
    QTemporaryDir dir;
    AppConfig config{dir.path()};
    FakeMonitor monitor;
    FakeJoysticks joysticks;
    FakeClock clock;
    FakeMessageBoxes messages;
    SwitchSettingsScreen screen{config, monitor, joysticks, clock, messages, nullptr};

    // `file`: vellaro.conf as the screen finds it.
    explicit Screen(const QByteArray& file = {}) {
        if (!file.isEmpty())
            writeFile(config.path(), file);
        config.load();
        screen.open();
    }
    void key(int code, bool down) { monitor.observer({RawSwitchEvent::Source::Key, code, down}); }
    void button(int number, bool down) {
        monitor.observer({RawSwitchEvent::Source::Button, number, down});
    }
    // A press held `ms`, with the screen's timer firing at its time (a pass of the event loop).
    void press(int code, int ms) {
        key(code, true);
        clock.t += ms / 1000.0;
        screen.poll();
        key(code, false);
        clock.t += 1;
    }
    QString row(int i = 0) const { return screen.ListPresses->item(i)->text(); }
};

}  // namespace

class SwitchSettingsScreenTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void testAreaFollowsTheTimesOnScreen() {
        Screen s;
        s.press(Qt::Key_Space, 40);
        QCOMPARE(s.row(), QStringLiteral("Switch 1 (Space): held 40 ms, taken"));

        // Not saved yet, in use on the test area at once.
        s.screen.SpinAcceptMs->setValue(100);
        s.press(Qt::Key_Return, 40);
        QCOMPARE(s.row(),
                 QStringLiteral(
                     "Switch 2 (Return): held 40 ms, dropped, shorter than the acceptance time"));

        // A press shows when it counts, while still held.
        s.key(Qt::Key_Space, true);
        QCOMPARE(s.row(), QStringLiteral("Switch 1 (Space): down"));
        s.clock.t += 0.1;
        s.screen.poll();
        QCOMPARE(s.row(), QStringLiteral("Switch 1 (Space): taken, still held"));
        s.clock.t += 0.2;
        s.key(Qt::Key_Space, false);
        QCOMPARE(s.row(), QStringLiteral("Switch 1 (Space): held 300 ms, taken"));

        s.screen.SpinIgnoreRepeatMs->setValue(500);
        s.press(Qt::Key_Space, 150);
        s.clock.t -= 0.8;  // the next press 200 ms after the release
        s.press(Qt::Key_Space, 150);
        QCOMPARE(s.row(), QStringLiteral("Switch 1 (Space): held 150 ms, dropped, a repeat"));

        s.press(Qt::Key_F5, 200);
        QCOMPARE(s.row(), QStringLiteral("F5 is no switch."));
        QCOMPARE(s.screen.ListPresses->count(), 6);
    }

    void learnsKeysAndButtonsAndSaves() {
        Screen s;
        QVERIFY(!s.screen.CmdUseSuggestion->isEnabled());
        QTest::mouseClick(s.screen.CmdLearn[0], Qt::LeftButton);
        QVERIFY(s.screen.LabLearning->text().startsWith("Press switch 1 now"));
        s.key(Qt::Key_Shift, true);  // a modifier is passed over
        s.key(Qt::Key_F7, true);
        s.key(Qt::Key_F7, false);
        QCOMPARE(s.screen.LabSwitchKeys[0]->text(), QStringLiteral("Space, F7, joystick button 1"));
        QCOMPARE(s.screen.LabLearning->text(), QStringLiteral("Learned F7 as switch 1."));
        // The teaching press is no test press; the next one is.
        QCOMPARE(s.screen.ListPresses->count(), 0);
        s.press(Qt::Key_F7, 500);
        QCOMPARE(s.row(), QStringLiteral("Switch 1 (F7): held 500 ms, taken"));

        QTest::mouseClick(s.screen.CmdLearn[1], Qt::LeftButton);
        s.button(3, true);
        s.button(3, false);
        QCOMPARE(s.screen.LabSwitchKeys[1]->text(),
                 QStringLiteral("Return, Enter, joystick button 2, joystick button 3"));
        s.press(Qt::Key_F7, 100);  // the held button does not stop the other switch
        s.button(3, true);
        s.button(3, false);
        QCOMPARE(s.row(), QStringLiteral("Switch 2 (joystick button 3): held 0 ms, taken"));

        // Three presses give a suggestion (half of the middle one, 100 ms), which the carer takes.
        QVERIFY(s.screen.LabSuggestion->text().contains("50 ms"));
        QTest::mouseClick(s.screen.CmdUseSuggestion, Qt::LeftButton);
        QCOMPARE(s.screen.SpinAcceptMs->value(), 50);
        s.screen.SpinHoldGraceMs->setValue(300);
        s.screen.CheckDuckUnderSpeech->setChecked(true);

        QSignalSpy closed(&s.screen, &SwitchSettingsScreen::closed);
        QTest::mouseClick(s.screen.CmdSwitchSave, Qt::LeftButton);
        QCOMPARE(closed.count(), 1);
        AppConfig saved(s.dir.path());
        saved.load();
        QCOMPARE(saved.switches().AcceptMs, 50);
        QCOMPARE(saved.switches().HoldGraceMs, 300);
        QCOMPARE(saved.switches().Switch1Keys, (QStringList{"Space", "F7"}));
        QCOMPARE(saved.switches().Switch2Buttons, (QList<int>{2, 3}));
        QVERIFY(saved.sound().DuckUnderSpeech);
        QVERIFY(s.messages.shown.isEmpty());
    }

    // One key or button for both switches could never choose: learning refuses it.
    void theOtherSwitchsKeyIsNotLearned_data() {
        QTest::addColumn<int>("learning");
        QTest::addColumn<bool>("key");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("told");
        QTest::newRow("switch 2's key for switch 1")
            << 1 << true << int(Qt::Key_Return)
            << "Return is switch 2's already, so it cannot be switch 1's: not learned.";
        QTest::newRow("switch 1's button for switch 2")
            << 2 << false << 1
            << "joystick button 1 is switch 1's already, so it cannot be switch 2's: not learned.";
    }
    void theOtherSwitchsKeyIsNotLearned() {
        QFETCH(int, learning);
        QFETCH(bool, key);
        QFETCH(int, code);
        QFETCH(QString, told);
        Screen s;
        const QString keys[] = {s.screen.LabSwitchKeys[0]->text(),
                                s.screen.LabSwitchKeys[1]->text()};
        QTest::mouseClick(s.screen.CmdLearn[learning - 1], Qt::LeftButton);
        for (bool down : {true, false})
            key ? s.key(code, down) : s.button(code, down);
        QCOMPARE(s.screen.LabLearning->text(), told);
        QCOMPARE(s.screen.LabSwitchKeys[0]->text(), keys[0]);
        QCOMPARE(s.screen.LabSwitchKeys[1]->text(), keys[1]);
        // The teaching press is no test press; the learning is over.
        QCOMPARE(s.screen.ListPresses->count(), 0);
        s.press(code == 1 ? Qt::Key_Space : code, 10);
        QCOMPARE(s.screen.ListPresses->count(), 1);
    }

    void oneKeyNamedForBothIsSwitchOnesAndTold() {
        Screen s("[switches]\nSwitch1Keys=Space\nSwitch2Keys=Space\n");
        QCOMPARE(s.screen.LabSwitchKeys[0]->text(), QStringLiteral("Space, joystick button 1"));
        QCOMPARE(s.screen.LabSwitchKeys[1]->text(),
                 QStringLiteral("Return, Enter, joystick button 2"));
        QCOMPARE(s.screen.LabLearning->text(),
                 QStringLiteral("Space is named for both switches in vellaro.conf: switch 1 keeps "
                                "it, and switch 2 has its default again, as shown. Save keeps "
                                "this."));
        s.press(Qt::Key_Return, 10);
        QCOMPARE(s.row(), QStringLiteral("Switch 2 (Return): held 10 ms, taken"));
        QTest::mouseClick(s.screen.CmdSwitchSave, Qt::LeftButton);
        QCOMPARE(s.config.switches().Switch2Keys, (QStringList{"Return", "Enter"}));
    }

    void cancelKeepsTheFile() {
        Screen s;
        s.screen.SpinAcceptMs->setValue(900);
        QSignalSpy closed(&s.screen, &SwitchSettingsScreen::closed);
        QTest::mouseClick(s.screen.CmdSwitchCancel, Qt::LeftButton);
        QCOMPARE(closed.count(), 1);
        QVERIFY(!QFile::exists(s.config.path()));
        s.screen.open();
        QCOMPARE(s.screen.SpinAcceptMs->value(), 0);
    }

    void joystickLineFollowsTheDevices() {
        Screen s;
        s.joysticks.changeStatus({true, {}, {}});
        QCOMPARE(s.screen.LabJoystickStatus->text(),
                 QStringLiteral("No joystick switch box found."));
        s.joysticks.changeStatus({true, {"Switch Box"}, {"/dev/input/event5"}});
        QVERIFY(s.screen.LabJoystickStatus->text().contains("Switch Box"));
        QVERIFY(s.screen.LabJoystickStatus->text().contains("\"input\" group"));
        // Closed, the screen no longer listens.
        s.screen.show();
        s.screen.hide();
        QVERIFY(!s.monitor.observer);
        QVERIFY(!s.joysticks.onStatus);
    }
};

QTEST_MAIN(SwitchSettingsScreenTest)
#include "test_switch_settings_screen.moc"
