// A virtual joystick made through /dev/uinput: the real discovery finds it under /dev/input
// while running, reads its first button as button 1, and lets it go when it is removed.
// Skipped where there is no /dev/uinput (containers).
#include <fcntl.h>
#include <libevdev/libevdev-uinput.h>
#include <libevdev/libevdev.h>
#include <unistd.h>
#include <QFileInfo>
#include <QtTest>

#include "access/EvdevJoysticks.h"

using namespace vellaro;

class UinputJoystickTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void virtualJoystickPressesButtonOne() {
        const int uinput = ::open("/dev/uinput", O_RDWR | O_CLOEXEC);
        if (uinput < 0)
            QSKIP("no /dev/uinput to make a virtual joystick with");
        EvdevJoysticks sticks;
        QList<int> downs;
        sticks.setButtonHandler([&](int button, bool down) {
            if (down)
                downs << button;
        });
        sticks.setEnabled(true);
        const int before = static_cast<int>(sticks.status().inUse.size());

        libevdev* dev = libevdev_new();
        libevdev_set_name(dev, "Vellaro test switch box");
        libevdev_enable_event_type(dev, EV_KEY);
        libevdev_enable_event_code(dev, EV_KEY, BTN_TRIGGER, nullptr);
        libevdev_enable_event_code(dev, EV_KEY, BTN_THUMB, nullptr);
        libevdev_uinput* virt = nullptr;
        QCOMPARE(libevdev_uinput_create_from_device(dev, uinput, &virt), 0);
        // Found while running, through the watch on /dev/input.
        QTRY_COMPARE_WITH_TIMEOUT(sticks.status().inUse.size(), before + 1, 5000);
        QVERIFY(sticks.status().inUse.contains("Vellaro test switch box"));

        libevdev_uinput_write_event(virt, EV_KEY, BTN_TRIGGER, 1);
        libevdev_uinput_write_event(virt, EV_SYN, SYN_REPORT, 0);
        libevdev_uinput_write_event(virt, EV_KEY, BTN_TRIGGER, 0);
        libevdev_uinput_write_event(virt, EV_SYN, SYN_REPORT, 0);
        QTRY_COMPARE(downs, QList<int>{1});

        libevdev_uinput_destroy(virt);
        libevdev_free(dev);
        ::close(uinput);
        QTRY_COMPARE_WITH_TIMEOUT(sticks.status().inUse.size(), before, 5000);
    }
};

QTEST_GUILESS_MAIN(UinputJoystickTest)
#include "uinput_joystick.moc"
