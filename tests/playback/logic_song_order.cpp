#include <QTest>

#include "logic_scripted_random.h"
#include "playback/SongOrder.h"

using namespace vellaro;
using vellaro::test::ScriptedRandom;

class LogicSongOrder : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void nextIndex_data();
    void nextIndex();
    void shuffleFollowsTheDraws();
    void shuffleDrawsInSinglePrecision();
    void shuffleOfTinyLists();
    void seededRandomStaysBelowOne();
    void seedsRepeatAndDiffer();
};

void LogicSongOrder::nextIndex_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("next");
    QTest::newRow("before the first") << 0 << 5 << 1;
    QTest::newRow("middle") << 3 << 5 << 4;
    QTest::newRow("to the last") << 4 << 5 << 5;
    QTest::newRow("after the last") << 5 << 5 << 1;
    QTest::newRow("beyond the last") << 9 << 5 << 1;
    QTest::newRow("one entry repeats") << 1 << 1 << 1;
    // Only a sum below 0 wraps to the last; -1 + 1 is 0, which is not below 0.
    QTest::newRow("minus one gives zero") << -1 << 5 << 0;
    QTest::newRow("minus two gives the last") << -2 << 5 << 5;
    QTest::newRow("far below") << -7 << 5 << 5;
}

void LogicSongOrder::nextIndex() {
    QFETCH(int, index);
    QFETCH(int, count);
    QFETCH(int, next);
    QCOMPARE(nextSongIndex(static_cast<qint16>(index), static_cast<qint16>(count)), next);
}

static QStringList names(const char* letters) {
    QStringList out;
    for (const char* c = letters; *c; ++c)
        out.append(QString(QLatin1Char(*c)));
    return out;
}

void LogicSongOrder::shuffleFollowsTheDraws() {
    // Position i swaps with Int(5 r) + 1:
    // 3 -> CBADE, 1 -> BCADE, 5 -> BCEDA, 2 -> BDECA, 4 -> BDEAC.
    QStringList songs = names("ABCDE");
    ScriptedRandom random({0.5f, 0.0f, 0.99999994f, 0.2f, 0.6f});
    shuffleSongs(songs, random);
    QCOMPARE(songs, names("BDEAC"));
    QCOMPARE(random.used, 5);
}

void LogicSongOrder::shuffleDrawsInSinglePrecision() {
    // 10 x 0.7f is 6.99999988 exactly, but 7 in single precision: position 8, not 7.
    // The other draws keep each position where it is.
    QStringList songs = names("0123456789");
    ScriptedRandom random({0.7f, 0.15f, 0.25f, 0.35f, 0.45f, 0.55f, 0.65f, 0.75f, 0.85f, 0.95f});
    shuffleSongs(songs, random);
    QCOMPARE(songs, names("7123456089"));
}

void LogicSongOrder::shuffleOfTinyLists() {
    QStringList none;
    ScriptedRandom noDraws({});
    shuffleSongs(none, noDraws);
    QCOMPARE(noDraws.used, 0);

    QStringList one = names("A");
    ScriptedRandom oneDraw({0.99999994f});
    shuffleSongs(one, oneDraw);
    QCOMPARE(one, names("A"));
    QCOMPARE(oneDraw.used, 1);
}

void LogicSongOrder::seededRandomStaysBelowOne() {
    SeededRandom random;
    random.seed(12345);
    float highest = 0;
    for (int i = 0; i < 200000; ++i) {
        const float r = random.next();
        QVERIFY(r >= 0.0f && r < 1.0f);
        highest = std::max(highest, r);
    }
    QVERIFY(highest > 0.999f);
}

void LogicSongOrder::seedsRepeatAndDiffer() {
    auto draws = [](quint32 seed) {
        SeededRandom random;
        random.seed(seed);
        QList<float> out;
        for (int i = 0; i < 8; ++i)
            out.append(random.next());
        return out;
    };
    QCOMPARE(draws(7), draws(7));
    QVERIFY(draws(7) != draws(8));
}

QTEST_GUILESS_MAIN(LogicSongOrder)
#include "logic_song_order.moc"
