// The keys and joystick buttons of each switch: read from their names, learned, reset.
#include <QtTest>

#include "access/SwitchKeys.h"

using namespace vellaro;

class SwitchKeysTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void fromNames_data() {
        QTest::addColumn<QStringList>("one");
        QTest::addColumn<QStringList>("two");
        QTest::addColumn<QList<int>>("keys1");
        QTest::addColumn<QList<int>>("keys2");
        using L = QList<int>;
        QTest::newRow("defaults") << QStringList{"Space"} << QStringList{"Return", "Enter"}
                                  << L{Qt::Key_Space} << L{Qt::Key_Return, Qt::Key_Enter};
        QTest::newRow("a switch box's own keys")
            << QStringList{"F7"} << QStringList{"F8", "2", "Down"} << L{Qt::Key_F7}
            << L{Qt::Key_F8, Qt::Key_2, Qt::Key_Down};
        QTest::newRow("names in any case")
            << QStringList{"f7"} << QStringList{"RETURN"} << L{Qt::Key_F7} << L{Qt::Key_Return};
        QTest::newRow("no name Qt knows, a chord, a modifier: the defaults")
            << QStringList{"Nonsense"} << QStringList{"Ctrl+F8", "Shift", "F7, F8"}
            << L{Qt::Key_Space} << L{Qt::Key_Return, Qt::Key_Enter};
        QTest::newRow("a bad name beside good ones is passed over")
            << QStringList{"Nonsense", "1"} << QStringList{"2"} << L{Qt::Key_1} << L{Qt::Key_2};
        QTest::newRow("a key named for both is switch 1's")
            << QStringList{"F7", "F8"} << QStringList{"F8", "F9"} << L{Qt::Key_F7, Qt::Key_F8}
            << L{Qt::Key_F9};
    }
    void fromNames() {
        QFETCH(QStringList, one);
        QFETCH(QStringList, two);
        QFETCH(QList<int>, keys1);
        QFETCH(QList<int>, keys2);
        const SwitchKeys k = SwitchKeys::fromNames(one, two);
        QCOMPARE(k.keys(1), keys1);
        QCOMPARE(k.keys(2), keys2);
        // The names written back read as the same keys.
        const SwitchKeys again = SwitchKeys::fromNames(k.keyNames(1), k.keyNames(2));
        QCOMPARE(again.keys(1), keys1);
        QCOMPARE(again.keys(2), keys2);
    }

    void learnAndReset() {
        SwitchKeys k = SwitchKeys::fromNames({"Space"}, {"Return", "Enter"});
        k.learnKey(1, Qt::Key_F7);
        k.learnKey(1, Qt::Key_Return);  // taken from switch 2
        k.learnKey(2, Qt::Key_Shift);   // never a switch
        QCOMPARE(k.switchOfKey(Qt::Key_F7), 1);
        QCOMPARE(k.switchOfKey(Qt::Key_Return), 1);
        QCOMPARE(k.switchOfKey(Qt::Key_Enter), 2);
        QCOMPARE(k.switchOfKey(Qt::Key_Shift), 0);
        QCOMPARE(k.keyNames(1), (QStringList{"Space", "F7", "Return"}));

        k.learnButton(2, 1);
        QCOMPARE(k.switchOfButton(1), 2);
        QCOMPARE(k.switchOfButton(2), 2);
        QCOMPARE(k.switchOfButton(3), 0);

        k.reset(2);
        QCOMPARE(k.keys(1), (QList<int>{Qt::Key_Space, Qt::Key_F7}));
        QCOMPARE(k.keys(2), (QList<int>{Qt::Key_Return, Qt::Key_Enter}));
        QCOMPARE(k.switchOfButton(1), 0);
        QCOMPARE(k.switchOfButton(2), 2);
    }
};

QTEST_GUILESS_MAIN(SwitchKeysTest)
#include "test_switch_keys.moc"
