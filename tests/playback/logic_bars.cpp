#include <QTest>

#include "logic_scripted_random.h"
#include "skins/BarAnimation.h"

using namespace vellaro;
using vellaro::test::ScriptedRandom;

namespace {
constexpr double kWidth = 6100;  // the song picture
constexpr double kHeight = 4200;

// A set-up script: 60 colour draws, then 20 levels, then 20 steps.
QList<float> setUpDraws(const QList<float>& colours, const QList<float>& levels,
                        const QList<float>& steps) {
    QList<float> out = colours;
    while (out.size() < 60)
        out.append(0.0f);
    out += levels;
    while (out.size() < 80)
        out.append(0.0f);
    out += steps;
    while (out.size() < 100)
        out.append(0.0f);
    return out;
}

// The draw that gives a bar this starting level: Int(4199 r) + 1.
float levelDraw(int level) {
    return (static_cast<float>(level) - 0.5f) / 4199.0f;
}

constexpr float kUp = 0.9f;    // a step draw of +1
constexpr float kDown = 0.5f;  // a step draw of -1 (Int(2.5) - 2 = 0, which counts as -1)
}  // namespace

class LogicBars : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void setUpDrawsInOrder();
    void setUpExtremes();
    void stepDraws_data();
    void stepDraws();
    void barsTurnFiveTwipsFromTheEdges();
    void columnsOfTheSongPicture();
    void extraColumnsReuseTheLastBar();
    void narrowPicturesStillDraw();
    void pacerCountsElapsedSteps();
    void pacerCapsAStall();
};

void LogicBars::setUpDrawsInOrder() {
    QList<float> colours;
    for (int i = 0; i < 60; ++i)
        colours.append(static_cast<float>(i) / 60.0f);
    ScriptedRandom random(setUpDraws(colours, {levelDraw(100)}, {kUp}));
    const BarAnimation bars(kWidth, kHeight, random);
    QCOMPARE(random.used, 100);
    // Bar 1 takes draws 0, 1, 2 for red, green, blue; bar 20 takes draws 57, 58, 59.
    QCOMPARE(bars.colour(1).red, 1);
    QCOMPARE(bars.colour(1).green, 5);    // Int(250 / 60) + 1
    QCOMPARE(bars.colour(1).blue, 9);     // Int(500 / 60) + 1
    QCOMPARE(bars.colour(20).blue, 246);  // Int(250 x 59 / 60) + 1
    QCOMPARE(bars.level(1), 100);
    QCOMPARE(bars.step(1), 1);
    QCOMPARE(bars.level(2), 1);
    QCOMPARE(bars.step(2), -1);
}

void LogicBars::setUpExtremes() {
    const float top = 0.99999994f;
    QList<float> colours(60, top);
    QList<float> levels(20, top);
    ScriptedRandom random(setUpDraws(colours, levels, QList<float>(20, top)));
    const BarAnimation bars(kWidth, kHeight, random);
    for (int bar = 1; bar <= BarAnimation::kBarCount; ++bar) {
        QCOMPARE(bars.colour(bar).red, 250);
        QCOMPARE(bars.level(bar), 4199);
        QCOMPARE(bars.step(bar), 1);
    }
}

void LogicBars::stepDraws_data() {
    QTest::addColumn<float>("draw");
    QTest::addColumn<int>("step");
    QTest::newRow("zero") << 0.0f << -1;
    QTest::newRow("first third") << 0.3f << -1;
    QTest::newRow("second third") << 0.6f << -1;
    QTest::newRow("last third") << 0.7f << 1;
}

void LogicBars::stepDraws() {
    QFETCH(float, draw);
    QFETCH(int, step);
    ScriptedRandom random(setUpDraws({}, {}, {draw}));
    QCOMPARE(BarAnimation(kWidth, kHeight, random).step(1), step);
}

void LogicBars::barsTurnFiveTwipsFromTheEdges() {
    ScriptedRandom random(setUpDraws({}, {levelDraw(6), levelDraw(4194)}, {kDown, kUp}));
    BarAnimation bars(kWidth, kHeight, random);
    const QList<int> topBar = {5, 4, 5, 6};
    const QList<int> bottomBar = {4195, 4196, 4195, 4194};
    for (int i = 0; i < topBar.size(); ++i) {
        bars.advance(1);
        QCOMPARE(bars.level(1), topBar[i]);
        QCOMPARE(bars.level(2), bottomBar[i]);
    }
    // Several steps at once move as far as the same number of single steps.
    bars.advance(3);
    QCOMPARE(bars.level(1), 9);
    QCOMPARE(bars.level(2), 4191);
}

void LogicBars::columnsOfTheSongPicture() {
    ScriptedRandom random(setUpDraws({}, {levelDraw(1000)}, {}));
    const BarAnimation bars(kWidth, kHeight, random);
    const QList<BarColumn> columns = bars.columns();
    QCOMPARE(columns.size(), 20);
    for (int c = 0; c < columns.size(); ++c) {
        QCOMPARE(columns[c].bar, c + 1);
        QCOMPARE(columns[c].left, 1 + 305.0 * c);
        QCOMPARE(columns[c].right, columns[c].left + 305);
    }
    QCOMPARE(columns[0].top, 1000);
}

void LogicBars::extraColumnsReuseTheLastBar() {
    // 6090 wide: a stride of 304 (304.5 to the even neighbour) fits 21 columns.
    ScriptedRandom random(setUpDraws({}, QList<float>(20, levelDraw(2000)), QList<float>(20, kUp)));
    BarAnimation bars(6090, kHeight, random);
    QCOMPARE(bars.columns().size(), 21);
    QCOMPARE(bars.columns().last().bar, 20);
    bars.advance(1);
    QCOMPARE(bars.level(19), 2001);
    QCOMPARE(bars.level(20), 2002);
}

// A song picture narrower than the twenty bars (a skin laid out on a tiny screen) gets one
// column a twip, and none at all when it has no width.
void LogicBars::narrowPicturesStillDraw() {
    for (const auto& [width, count] : {std::pair{8.0, 8}, std::pair{1.0, 1}, std::pair{0.0, 0}}) {
        ScriptedRandom random(setUpDraws({}, {levelDraw(1000)}, {}));
        BarAnimation bars(width, kHeight, random);
        bars.advance(2);
        QCOMPARE(bars.columns().size(), count);
    }
}

void LogicBars::pacerCountsElapsedSteps() {
    StepPacer pacer;
    pacer.restart(10.0);
    QCOMPARE(pacer.takeDue(10.0), 0);
    // 1/64 s is 13.125 steps: the fractions add up to a whole step after eight frames.
    int total = 0;
    QList<int> each;
    for (int frame = 1; frame <= 8; ++frame) {
        each.append(pacer.takeDue(10.0 + frame / 64.0));
        total += each.last();
    }
    QCOMPARE(total, 105);
    QCOMPARE(each.first(), 13);
    QCOMPARE(each.last(), 14);
    // A clock reading that goes back gives nothing and loses nothing.
    QCOMPARE(pacer.takeDue(10.0), 0);
}

void LogicBars::pacerCapsAStall() {
    StepPacer pacer;
    pacer.restart(0.0);
    QCOMPARE(pacer.takeDue(30.0), StepPacer::kMaxSteps);
    QCOMPARE(pacer.takeDue(30.0), 0);
    QCOMPARE(pacer.takeDue(30.0 + 1.0 / 64), 13);
}

QTEST_GUILESS_MAIN(LogicBars)
#include "logic_bars.moc"
