// The joystick reader, fed recorded input events through a pipe as a device would send them.
#include <fcntl.h>
#include <linux/input.h>
#include <unistd.h>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "access/EvdevJoysticks.h"
#include "access/EvdevReader.h"

using namespace vellaro;

namespace {

QByteArray record(int type, int code, int value) {
    input_event e{};
    e.type = static_cast<__u16>(type);
    e.code = static_cast<__u16>(code);
    e.value = value;
    return QByteArray(reinterpret_cast<const char*>(&e), sizeof e);
}

QByteArray button(int code, int value) {
    return record(EV_KEY, code, value) + record(EV_SYN, SYN_REPORT, 0);
}

struct Pipe {
    int read = -1;
    int write = -1;
    Pipe() {
        int fds[2];
        if (::pipe2(fds, O_NONBLOCK | O_CLOEXEC) == 0) {
            read = fds[0];
            write = fds[1];
        }
    }
    ~Pipe() { closeWriter(); }
    void send(const QByteArray& bytes) const {
        QCOMPARE(::write(write, bytes.constData(), static_cast<size_t>(bytes.size())),
                 static_cast<ssize_t>(bytes.size()));
    }
    void closeWriter() {
        if (write >= 0)
            ::close(write);
        write = -1;
    }
};

const QList<int> kStick = {BTN_TRIGGER, BTN_THUMB, BTN_THUMB2};

// A reader of the pipe's joystick that writes down what it reports: each button as "2 down",
// and whether it said it is gone.
struct Reported {
    QStringList buttons;
    bool gone = false;
};
std::unique_ptr<EvdevReader> readerOf(const Pipe& pipe, Reported& reported) {
    return std::make_unique<EvdevReader>(
        pipe.read, kStick,
        [&reported](int b, bool down) {
            reported.buttons << QStringLiteral("%1 %2").arg(b).arg(down ? "down" : "up");
        },
        [&reported] { reported.gone = true; });
}

}  // namespace

class EvdevReaderTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void buttons_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("reported");
        QTest::newRow("first and second button")
            << button(BTN_TRIGGER, 1) + button(BTN_TRIGGER, 0) + button(BTN_THUMB, 1)
            << QStringList{"1 down", "1 up", "2 down"};
        QTest::newRow("the kernel's repeat of a held button is no press")
            << button(BTN_THUMB2, 1) + button(BTN_THUMB2, 2) + button(BTN_THUMB2, 2)
            << QStringList{"3 down"};
        QTest::newRow("axes, a code the device has not, a second down: nothing")
            << record(EV_ABS, ABS_X, 200) + button(BTN_SOUTH, 1) + button(BTN_TRIGGER, 1) +
                   button(BTN_TRIGGER, 1) + record(EV_SYN, SYN_DROPPED, 0)
            << QStringList{"1 down"};
        QTest::newRow("an up without a down is nothing") << button(BTN_THUMB, 0) << QStringList{};
    }

    void buttons() {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, reported);
        Pipe pipe;
        Reported got;
        const auto reader = readerOf(pipe, got);
        // Sent a byte at a time: a read may end inside a record.
        for (qsizetype i = 0; i < bytes.size(); ++i) {
            pipe.send(bytes.mid(i, 1));
            reader->readAvailable();
        }
        QCOMPARE(got.buttons, reported);
        QVERIFY(!got.gone);
    }

    // Unplugged (here: the writer closed) while a button is held: the switch comes up, and the
    // reader says it is gone, through the event loop as in the program.
    void goneReleasesHeldButtons() {
        Pipe pipe;
        Reported got;
        const auto reader = readerOf(pipe, got);
        pipe.send(button(BTN_THUMB, 1));
        QTRY_COMPARE(got.buttons, QStringList{"2 down"});
        pipe.closeWriter();
        QTRY_VERIFY(got.gone);
        QCOMPARE(got.buttons, (QStringList{"2 down", "2 up"}));
        QVERIFY(reader->gone());
    }

    // What the carer reads, and the devices that come and go.
    void joysticksComeAndGo() {
        QTemporaryDir folder;
        // No input device: a file named like one is opened, is no device, and is left alone.
        QFile fake(folder.filePath(QStringLiteral("event0")));
        QVERIFY(fake.open(QIODevice::WriteOnly));
        fake.close();
        EvdevJoysticks sticks(folder.path());
        int statusCalls = 0;
        QList<int> pressed;
        sticks.setStatusHandler([&] { ++statusCalls; });
        sticks.setButtonHandler([&](int b, bool down) {
            if (down)
                pressed << b;
        });
        sticks.setEnabled(true);
        QCOMPARE(sticks.status().inUse, QStringList{});
        QCOMPARE(joystickStatusLine(sticks.status()),
                 QStringLiteral("No joystick switch box found."));

        Pipe pipe;
        sticks.attach(QStringLiteral("/dev/input/event7"), QStringLiteral("Switch Box"), pipe.read,
                      kStick);
        QCOMPARE(sticks.status().inUse, QStringList{"Switch Box"});
        pipe.send(button(BTN_THUMB, 1));
        QTRY_COMPARE(pressed, QList<int>{2});
        const int callsBefore = statusCalls;
        pipe.closeWriter();
        QTRY_COMPARE(sticks.status().inUse, QStringList{});
        QVERIFY(statusCalls > callsBefore);

        JoystickStatus denied = sticks.status();
        denied.denied = {QStringLiteral("/dev/input/event5")};
        const QString line = joystickStatusLine(denied);
        QVERIFY2(line.contains("/dev/input/event5") && line.contains("\"input\" group") &&
                     line.contains("udev rule"),
                 qPrintable(line));
    }
};

QTEST_GUILESS_MAIN(EvdevReaderTest)
#include "test_evdev_reader.moc"
