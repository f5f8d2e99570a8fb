// The carer's chord: Ctrl+Alt+Q, or Escape held; not a tap of Escape, not Q alone, and not
// Escape held when it is a switch's key.
#include <QWidget>
#include <QtTest>

#include "Input.h"
#include "base/CarerChord.h"

using namespace vellaro;
using namespace vellaro::test;

class CarerChordTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void chords_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("holdMs");
        QTest::addColumn<QStringList>("switchKeys");
        QTest::addColumn<bool>("marked");  // the key's repetition marked as such
        QTest::addColumn<int>("chosen");
        const int ctrlAlt = Qt::ControlModifier | Qt::AltModifier;
        QTest::newRow("Ctrl+Alt+Q") << int(Qt::Key_Q) << ctrlAlt << 0 << QStringList() << true << 1;
        QTest::newRow("Q alone") << int(Qt::Key_Q) << 0 << 0 << QStringList() << true << 0;
        QTest::newRow("Ctrl+Q") << int(Qt::Key_Q) << int(Qt::ControlModifier) << 0 << QStringList()
                                << true << 0;
        QTest::newRow("Escape held")
            << int(Qt::Key_Escape) << 0 << 600 << QStringList() << true << 1;
        QTest::newRow("Escape held, its repetition unmarked")
            << int(Qt::Key_Escape) << 0 << 600 << QStringList() << false << 1;
        QTest::newRow("Escape tapped")
            << int(Qt::Key_Escape) << 0 << 20 << QStringList() << true << 0;
        QTest::newRow("Escape held as a switch")
            << int(Qt::Key_Escape) << 0 << 600 << QStringList{"Space", "Esc"} << true << 0;
    }
    void chords() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, holdMs);
        QFETCH(QStringList, switchKeys);
        QFETCH(bool, marked);
        QFETCH(int, chosen);
        QWidget window;
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        int times = 0;
        CarerChord watch([&times] { ++times; }, [&switchKeys] { return switchKeys; }, 400);
        const auto mods = Qt::KeyboardModifiers(modifiers);
        keyDown(key, mods);
        // The key's own repetition while it is held is no new press.
        for (int waited = 0; waited < holdMs; waited += 50) {
            QTest::qWait(50);
            keyUp(key, mods, marked);
            keyDown(key, mods, marked);
        }
        keyUp(key, mods);
        QTest::qWait(500);
        QCOMPARE(times, chosen);
    }
};

QTEST_MAIN(CarerChordTest)
#include "test_carer_chord.moc"
