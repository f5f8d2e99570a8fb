// The keys and joystick buttons of each switch: read from their names, learned, reset.
#include <QTemporaryDir>
#include <QtTest>

#include "FileBytes.h"
#include "access/SwitchKeys.h"
#include "settings/AppConfig.h"

using namespace vellaro;
using namespace vellaro::test;

class SwitchKeysTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void fromNames_data() {
        QTest::addColumn<QStringList>("one");
        QTest::addColumn<QStringList>("two");
        QTest::addColumn<QList<int>>("keys1");
        QTest::addColumn<QList<int>>("keys2");
        QTest::addColumn<QStringList>("both");
        using L = QList<int>;
        const QStringList none;
        QTest::newRow("defaults") << QStringList{"Space"} << QStringList{"Return", "Enter"}
                                  << L{Qt::Key_Space} << L{Qt::Key_Return, Qt::Key_Enter} << none;
        QTest::newRow("a switch box's own keys")
            << QStringList{"F7"} << QStringList{"F8", "2", "Down"} << L{Qt::Key_F7}
            << L{Qt::Key_F8, Qt::Key_2, Qt::Key_Down} << none;
        QTest::newRow("names in any case") << QStringList{"f7"} << QStringList{"RETURN"}
                                           << L{Qt::Key_F7} << L{Qt::Key_Return} << none;
        QTest::newRow("no name Qt knows, a chord, a modifier: the defaults")
            << QStringList{"Nonsense"} << QStringList{"Ctrl+F8", "Shift", "F7, F8"}
            << L{Qt::Key_Space} << L{Qt::Key_Return, Qt::Key_Enter} << none;
        QTest::newRow("a bad name beside good ones is passed over")
            << QStringList{"Nonsense", "1"} << QStringList{"2"} << L{Qt::Key_1} << L{Qt::Key_2}
            << none;
        // One key for both could never choose: switch 2 has its defaults again.
        QTest::newRow("the same key for both")
            << QStringList{"Space"} << QStringList{"Space"} << L{Qt::Key_Space}
            << L{Qt::Key_Return, Qt::Key_Enter} << QStringList{"Space"};
        QTest::newRow("a key named for both beside others")
            << QStringList{"F7", "F8"} << QStringList{"F8", "F9"} << L{Qt::Key_F7, Qt::Key_F8}
            << L{Qt::Key_Return, Qt::Key_Enter} << QStringList{"F8"};
        QTest::newRow("switch 1 holds a default of switch 2")
            << QStringList{"Return"} << QStringList{"Return"} << L{Qt::Key_Return}
            << L{Qt::Key_Enter} << QStringList{"Return"};
        QTest::newRow("the keys a list of the file cannot hold as they are")
            << QStringList{"Semicolon", ";"} << QStringList{"comma", ","} << L{Qt::Key_Semicolon}
            << L{Qt::Key_Comma} << none;
    }
    void fromNames() {
        QFETCH(QStringList, one);
        QFETCH(QStringList, two);
        QFETCH(QList<int>, keys1);
        QFETCH(QList<int>, keys2);
        QFETCH(QStringList, both);
        const SwitchKeys k = SwitchKeys::fromNames(one, two);
        QCOMPARE(k.keys(1), keys1);
        QCOMPARE(k.keys(2), keys2);
        QCOMPARE(k.namedForBoth(), both);
        // The names written back read as the same keys.
        const SwitchKeys again = SwitchKeys::fromNames(k.keyNames(1), k.keyNames(2));
        QCOMPARE(again.keys(1), keys1);
        QCOMPARE(again.keys(2), keys2);
    }

    void buttonNamedForBoth() {
        const SwitchKeys k = SwitchKeys::fromNames({"Space"}, {"Return"}, {1, 3}, {3});
        QCOMPARE(k.buttons(1), (QList<int>{1, 3}));
        QCOMPARE(k.buttons(2), (QList<int>{2}));
        QCOMPARE(k.namedForBoth(), (QStringList{"joystick button 3"}));
    }

    // Learned, a key is written to vellaro.conf and read back as the same key, the two that a
    // list of the file splits at or takes for a comment among them.
    void learnedKeysGoThroughTheFile_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("name");
        QTest::newRow("F7") << int(Qt::Key_F7) << "F7";
        QTest::newRow("semicolon") << int(Qt::Key_Semicolon) << "Semicolon";
        QTest::newRow("comma") << int(Qt::Key_Comma) << "Comma";
    }
    void learnedKeysGoThroughTheFile() {
        QFETCH(int, key);
        QFETCH(QString, name);
        SwitchKeys k = SwitchKeys::fromNames({"Space"}, {"Return"});
        QVERIFY(k.learnKey(2, key));
        QCOMPARE(k.keyNames(2), (QStringList{"Return", name}));
        QTemporaryDir dir;
        AppConfig config(dir.path());
        SwitchSettings s;
        s.Switch1Keys = k.keyNames(1);
        s.Switch2Keys = k.keyNames(2);
        QVERIFY(config.setSwitches(s));
        // As a carer would type it too.
        for (const QByteArray& file : {fileBytes(config.path()),
                                       "[switches]\nSwitch2Keys=Return, " + name.toUtf8() + "\n"}) {
            writeFile(config.path(), file);
            AppConfig again(dir.path());
            again.load();
            const SwitchKeys read =
                SwitchKeys::fromNames(again.switches().Switch1Keys, again.switches().Switch2Keys);
            QCOMPARE(read.switchOfKey(key), 2);
            QCOMPARE(read.switchOfKey(Qt::Key_Return), 2);
        }
    }

    void learnAndReset() {
        SwitchKeys k = SwitchKeys::fromNames({"Space"}, {"Return", "Enter"});
        QVERIFY(k.learnKey(1, Qt::Key_F7));
        // The other switch's key is refused: switch 2 would lose it.
        QVERIFY(!k.learnKey(1, Qt::Key_Return));
        QVERIFY(!k.learnKey(2, Qt::Key_Shift));  // never a switch
        QVERIFY(k.learnKey(1, Qt::Key_F7));      // learned again: no change
        QCOMPARE(k.switchOfKey(Qt::Key_F7), 1);
        QCOMPARE(k.switchOfKey(Qt::Key_Return), 2);
        QCOMPARE(k.switchOfKey(Qt::Key_Enter), 2);
        QCOMPARE(k.switchOfKey(Qt::Key_Shift), 0);
        QCOMPARE(k.keyNames(1), (QStringList{"Space", "F7"}));

        QVERIFY(!k.learnButton(2, 1));
        QVERIFY(k.learnButton(2, 3));
        QCOMPARE(k.switchOfButton(1), 1);
        QCOMPARE(k.switchOfButton(2), 2);
        QCOMPARE(k.switchOfButton(3), 2);
        QCOMPARE(k.switchOfButton(4), 0);

        k.reset(2);
        QCOMPARE(k.keys(1), (QList<int>{Qt::Key_Space, Qt::Key_F7}));
        QCOMPARE(k.keys(2), (QList<int>{Qt::Key_Return, Qt::Key_Enter}));
        QCOMPARE(k.switchOfButton(1), 1);
        QCOMPARE(k.switchOfButton(3), 0);

        // The file gave switch 1 a default key of switch 2: the reset of switch 2 takes it back,
        // and switch 1, left with none, has its own default.
        k = SwitchKeys::fromNames({"Return"}, {"F8"});
        k.reset(2);
        QCOMPARE(k.keys(1), (QList<int>{Qt::Key_Space}));
        QCOMPARE(k.keys(2), (QList<int>{Qt::Key_Return, Qt::Key_Enter}));
    }
};

QTEST_GUILESS_MAIN(SwitchKeysTest)
#include "test_switch_keys.moc"
