// Start-up on a screen of a given size (the offscreen platform's configured screen).
#include <QScreen>
#include <QtTest>

#include "TestRig.h"
#include "app/Vellaro.h"

using namespace vellaro;
using namespace vellaro::test;

namespace {

// The case's screen in device pixels, as its name gives it ("1920x1080@2"): guards against a
// config file that does not set up the screen the case is named after.
QSize deviceSizeFromCaseName() {
    const QString size = qEnvironmentVariable("VELLARO_DEVICE_SIZE");
    const QStringList wh = size.split(u'x');
    return wh.size() == 2 ? QSize(wh[0].toInt(), wh[1].toInt()) : QSize();
}

}  // namespace

class ScreenCheckTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void startupOnThisScreen() {
        const QString expect = qEnvironmentVariable("VELLARO_EXPECT");
        // The message and the check count device pixels, whatever the scale factor.
        const QScreen* primary = QGuiApplication::primaryScreen();
        const QSize screen = primary->geometry().size() * primary->devicePixelRatio();
        QCOMPARE(screen, deviceSizeFromCaseName());
        TestRig rig;
        auto w = rig.makeWindow();
        bool started = w->load();
        if (expect == QLatin1String("pass")) {
            QVERIFY(started);
            QVERIFY(rig.messages.shown.isEmpty());
            QVERIFY(!rig.exit.ended());
            QVERIFY(rig.mixer.opens);
            return;
        }
        QVERIFY(!started);
        QCOMPARE(rig.exit.ends, 1);
        QCOMPARE(rig.messages.shown.size(), 1);
        const ShownMessage& m = rig.messages.shown[0];
        QCOMPARE(m.title, QStringLiteral("Switch Accessible Vellaro"));
        QCOMPARE(m.buttons, MessageButtons::Ok);
        QVERIFY(m.text.contains(QStringLiteral("Your screen resolution is set to %1x%2.\n")
                                    .arg(screen.width())
                                    .arg(screen.height())));
        // Nothing else of start-up ran.
        QVERIFY(!rig.mixer.opens);
        QVERIFY(rig.media.calls.isEmpty());
        QVERIFY(!w->isVisible());
    }
};

QTEST_MAIN(ScreenCheckTest)
#include "test_screen_check.moc"
