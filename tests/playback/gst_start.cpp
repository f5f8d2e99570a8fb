// GStreamer started in the background: what waits for it runs on the GUI thread once it is
// started, and never before.
#include <gst/gst.h>
#include <QThread>
#include <QtTest>

#include "platform/GstStart.h"

using namespace vellaro;

class GstStartTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void stepsWaitForTheStartAndRunOnTheGuiThread() {
        QVERIFY(!gst_is_initialized());
        QStringList ran;
        bool startedFirst = false, onGuiThread = false;
        gst_start::whenReady([&] {
            ran << "first";
            startedFirst = gst_is_initialized();
            onGuiThread = QThread::currentThread() == qApp->thread();
        });
        gst_start::whenReady([&] { ran << "second"; });
        QVERIFY(ran.isEmpty());

        gst_start::inBackground();
        QTRY_COMPARE(ran, (QStringList{"first", "second"}));
        QVERIFY(startedFirst);
        QVERIFY(onGuiThread);

        // Once started, a step runs at once, and a wait returns at once.
        gst_start::whenReady([&] { ran << "third"; });
        QCOMPARE(ran.size(), 3);
        gst_start::waitUntilReady();
    }
};

QTEST_MAIN(GstStartTest)
#include "gst_start.moc"
