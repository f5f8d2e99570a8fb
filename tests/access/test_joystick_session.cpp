// A joystick switch box drives the program: its events, recorded as the kernel sends them, come
// through a pipe into the real reader, and step and choose in the picker like Space and Enter.
#include <fcntl.h>
#include <linux/input.h>
#include <unistd.h>
#include <QListWidget>
#include <QtTest>

#include "SessionFixture.h"
#include "access/EvdevJoysticks.h"
#include "base/RunState.h"

using namespace vellaro;
using namespace vellaro::test;

namespace {

QByteArray press(int code, int value) {
    input_event e[2]{};
    e[0].type = EV_KEY;
    e[0].code = static_cast<__u16>(code);
    e[0].value = value;
    e[1].type = EV_SYN;
    e[1].code = SYN_REPORT;
    return QByteArray(reinterpret_cast<const char*>(e), sizeof e);
}

}  // namespace

class JoystickSessionTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void buttonsStepAndChooseInThePicker() {
        SessionFixture f(sessionOptions(1));
        f.addPlaylist("A", {"a.mp3"});
        f.addPlaylist("B", {"b.mp3"});
        f.addPlaylist("C", {"c.mp3"});
        int fds[2];
        QCOMPARE(::pipe2(fds, O_NONBLOCK | O_CLOEXEC), 0);
        // The real reader in place of the discovery that needs a device node; the window's own
        // handler receives its buttons.
        EvdevJoysticks sticks;
        sticks.setButtonHandler(f.rig.joysticks.onButton);
        sticks.attach(QStringLiteral("/dev/input/event9"), QStringLiteral("Switch Box"), fds[0],
                      {BTN_TRIGGER, BTN_THUMB, BTN_THUMB2});
        auto send = [&](int code) {
            const QByteArray bytes = press(code, 1) + press(code, 0);
            QCOMPARE(::write(fds[1], bytes.constData(), static_cast<size_t>(bytes.size())),
                     static_cast<ssize_t>(bytes.size()));
        };
        f.at(0.5, [&] { send(BTN_THUMB2); });  // button 3: no switch
        f.at(1.0, [&] { send(BTN_TRIGGER); });
        f.at(1.5, [&] { send(BTN_THUMB); });
        QVERIFY(f.choose(5));
        QCOMPARE(f.state().PlaylistName, QStringLiteral("B"));
        ::close(fds[1]);
    }
};

QTEST_MAIN(JoystickSessionTest)
#include "test_joystick_session.moc"
