// Start-up on a screen of a given size (the offscreen platform's configured screen).
#include <QtTest>

#include "TestRig.h"
#include "app/Vellaro.h"

using namespace vellaro;
using namespace vellaro::test;

class ScreenCheckTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void startupOnThisScreen() {
        const QString expect = qEnvironmentVariable("VELLARO_EXPECT");
        const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
        TestRig rig;
        auto w = rig.makeWindow();
        bool started = w->Load();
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
