#include <QTest>

#include "playback/PlayTime.h"

using namespace vellaro;

class LogicPlayTime : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void text_data() {
        QTest::addColumn<double>("elapsed");
        QTest::addColumn<double>("total");
        QTest::addColumn<QString>("text");
        QTest::newRow("start") << 0.0 << 296.4 << "0:00 / 4:56";
        QTest::newRow("fractions count down") << 83.999 << 296.0 << "1:23 / 4:56";
        QTest::newRow("seconds pad, minutes do not") << 65.0 << 600.0 << "1:05 / 10:00";
        QTest::newRow("an hour less a second: no hours") << 59.0 << 3599.9 << "0:59 / 59:59";
        QTest::newRow("an hour long: hours on both") << 312.0 << 5400.0 << "0:05:12 / 1:30:00";
        QTest::newRow("past the length reads the length") << 300.5 << 296.0 << "4:56 / 4:56";
        QTest::newRow("length not known: elapsed alone") << 83.0 << 0.0 << "1:23";
        QTest::newRow("long and not known") << 3725.0 << 0.0 << "1:02:05";
        QTest::newRow("before the start reads 0") << -0.2 << 10.0 << "0:00 / 0:10";
    }
    void text() {
        QFETCH(double, elapsed);
        QFETCH(double, total);
        QFETCH(QString, text);
        QCOMPARE(playTimeText(elapsed, total), text);
    }
};

QTEST_GUILESS_MAIN(LogicPlayTime)
#include "logic_play_time.moc"
