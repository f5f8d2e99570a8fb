// The switch filters: acceptance time, ignored repeats and the hold's grace, as (times, what
// the switches did) to (what each step reported) and what waits.
#include <QTest>
#include <cmath>

#include "access/SwitchFilter.h"

using namespace vellaro;

namespace {

QString eventText(const SwitchEvent& e) {
    const QString when = QString::number(std::lround(e.at * 1000));
    switch (e.kind) {
        case SwitchEventKind::Counted:
            return QStringLiteral("C%1@%2").arg(e.switchNumber).arg(when);
        case SwitchEventKind::HoldStarted:
            return QStringLiteral("H%1@%2").arg(e.switchNumber).arg(when);
        case SwitchEventKind::HoldEnded:
            return QStringLiteral("E%1@%2").arg(e.switchNumber).arg(when);
        case SwitchEventKind::Released: {
            static const char* verdicts[] = {"taken", "short", "repeat"};
            return QStringLiteral("R%1@%2:%3:%4")
                .arg(e.switchNumber)
                .arg(when)
                .arg(std::lround(e.held * 1000))
                .arg(QLatin1String(verdicts[static_cast<int>(e.verdict)]));
        }
        case SwitchEventKind::Pressed:
            break;
    }
    return {};
}

}  // namespace

class LogicSwitchFilter : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void filter_data();
    void filter();
    void suggestion_data();
    void suggestion();
};

void LogicSwitchFilter::filter_data() {
    // Times in ms. Steps: d1@t switch 1 down, u2@t switch 2 up, t@t a pass at that time.
    // Expected: what each step reported (Pressed left out), steps split by " | ", "-" for none;
    // then when the filter next wants a pass (-1: nothing waits).
    QTest::addColumn<int>("accept");
    QTest::addColumn<int>("repeat");
    QTest::addColumn<int>("grace");
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("reported");
    QTest::addColumn<int>("due");

    QTest::newRow("all off: a down counts and holds at once")
        << 0 << 0 << 0 << "d1@0 u1@80"
        << "C1@0 H1@0 | E1@80 R1@80:80:taken" << -1;
    QTest::newRow("all off: switch 2 as switch 1") << 0 << 0 << 0 << "d2@5 u2@15"
                                                   << "C2@5 H2@5 | E2@15 R2@15:10:taken" << -1;
    QTest::newRow("a second down without an up is nothing")
        << 0 << 0 << 0 << "d1@0 d1@50 u1@100 u1@120"
        << "C1@0 H1@0 | - | E1@100 R1@100:100:taken | -" << -1;
    QTest::newRow("accept: a short press is dropped") << 100 << 0 << 0 << "d1@0 t@60 u1@60"
                                                      << "- | - | R1@60:60:short" << -1;
    QTest::newRow("accept: a pending press waits for its time") << 100 << 0 << 0 << "d1@0 t@40"
                                                                << "- | -" << 100;
    QTest::newRow("accept: counted at its time, by the pass at that time")
        << 100 << 0 << 0 << "d1@0 t@99 t@100 u1@300"
        << "- | - | C1@100 H1@100 | E1@300 R1@300:300:taken" << -1;
    QTest::newRow("accept: a pass that comes late reports the time it was due")
        << 100 << 0 << 0 << "d1@0 t@130"
        << "- | C1@100 H1@100" << -1;
    QTest::newRow("accept: a release after the time counts with no pass between")
        << 100 << 0 << 0 << "d1@0 u1@250"
        << "- | C1@100 H1@100 E1@250 R1@250:250:taken" << -1;
    QTest::newRow("accept: held exactly the time counts")
        << 100 << 0 << 0 << "d1@0 u1@100"
        << "- | C1@100 H1@100 E1@100 R1@100:100:taken" << -1;
    QTest::newRow("accept: each switch on its own")
        << 100 << 0 << 0 << "d1@0 d2@50 t@100 u1@120 t@150"
        << "- | - | C1@100 H1@100 | E1@120 R1@120:120:taken | C2@150 H2@150" << -1;

    QTest::newRow("repeat: a bounce after the release is dropped, a later press counts")
        << 0 << 300 << 0 << "d1@0 u1@50 d1@200 u1@250 d1@400"
        << "C1@0 H1@0 | E1@50 R1@50:50:taken | - | R1@250:50:repeat | C1@400 H1@400" << -1;
    QTest::newRow("repeat: counted from the release of a long hold")
        << 0 << 300 << 0 << "d1@0 u1@1000 d1@1200 u1@1210"
        << "C1@0 H1@0 | E1@1000 R1@1000:1000:taken | - | R1@1210:10:repeat" << -1;
    QTest::newRow("repeat: a dropped press does not extend the time")
        << 0 << 300 << 0 << "d1@0 u1@50 d1@100 u1@150 d1@350"
        << "C1@0 H1@0 | E1@50 R1@50:50:taken | - | R1@150:50:repeat | C1@350 H1@350" << -1;
    QTest::newRow("repeat: a repeat held long still never counts")
        << 0 << 300 << 0 << "d1@0 u1@50 d1@100 t@2000"
        << "C1@0 H1@0 | E1@50 R1@50:50:taken | - | -" << -1;
    QTest::newRow("repeat: the other switch is not held back")
        << 0 << 300 << 0 << "d1@0 u1@50 d2@100"
        << "C1@0 H1@0 | E1@50 R1@50:50:taken | C2@100 H2@100" << -1;
    QTest::newRow("repeat: a press too short to count starts no repeat time")
        << 100 << 300 << 0 << "d1@0 u1@50 d1@100 u1@300"
        << "- | R1@50:50:short | - | C1@200 H1@200 E1@300 R1@300:200:taken" << -1;

    QTest::newRow("grace: a short release keeps the hold, the new press counts")
        << 0 << 0 << 200 << "d1@0 u1@500 d1@600 u1@2000"
        << "C1@0 H1@0 | R1@500:500:taken | C1@600 | R1@2000:1400:taken" << 2200;
    QTest::newRow("grace: the hold ends when the grace runs out")
        << 0 << 0 << 200 << "d1@0 u1@500 t@699 t@700"
        << "C1@0 H1@0 | R1@500:500:taken | - | E1@700" << -1;
    QTest::newRow("grace: ended by a later event of the switch, at its own time")
        << 0 << 0 << 200 << "d1@0 u1@500 d1@900"
        << "C1@0 H1@0 | R1@500:500:taken | E1@700 C1@900 H1@900" << -1;
    QTest::newRow("grace with accept and repeat: a dropped bounce still keeps the hold")
        << 100 << 300 << 200 << "d1@0 t@100 u1@500 d1@550 u1@580 t@779 t@780"
        << "- | C1@100 H1@100 | R1@500:500:taken | - | R1@580:30:repeat | - | E1@780" << -1;
    QTest::newRow("grace: a press too short to count never holds")
        << 100 << 0 << 200 << "d1@0 u1@50"
        << "- | R1@50:50:short" << -1;
}

void LogicSwitchFilter::filter() {
    QFETCH(int, accept);
    QFETCH(int, repeat);
    QFETCH(int, grace);
    QFETCH(QString, steps);
    QFETCH(QString, reported);
    QFETCH(int, due);

    SwitchFilter filter;
    filter.setTimes({accept / 1000.0, repeat / 1000.0, grace / 1000.0});
    QStringList got;
    for (const QString& step : steps.split(' ')) {
        const double t = step.section('@', 1).toInt() / 1000.0;
        const int number = step.mid(1, 1).toInt();
        std::vector<SwitchEvent> events;
        if (step.startsWith('d'))
            events = filter.down(number, t);
        else if (step.startsWith('u'))
            events = filter.up(number, t);
        else
            events = filter.advance(t);
        QStringList texts;
        for (const SwitchEvent& e : events)
            if (e.kind != SwitchEventKind::Pressed)
                texts.append(eventText(e));
        got.append(texts.isEmpty() ? QStringLiteral("-") : texts.join(' '));
    }
    QCOMPARE(got.join(QStringLiteral(" | ")), reported);
    const double next = filter.nextDue();
    QCOMPARE(std::isinf(next) ? -1 : static_cast<int>(std::lround(next * 1000)), due);
}

void LogicSwitchFilter::suggestion_data() {
    QTest::addColumn<QList<int>>("holds");
    QTest::addColumn<int>("suggested");
    QTest::newRow("too few presses") << QList<int>{400, 420} << -1;
    QTest::newRow("steady presses") << QList<int>{400, 420, 380} << 200;
    QTest::newRow("a stray touch does not pull it down")
        << QList<int>{30, 400, 410, 390, 420} << 200;
    QTest::newRow("an even count, down to 10 ms") << QList<int>{300, 250, 333, 9000} << 150;
    QTest::newRow("very long holds") << QList<int>{20000, 30000, 25000} << 5000;
}

void LogicSwitchFilter::suggestion() {
    QFETCH(QList<int>, holds);
    QFETCH(int, suggested);
    QCOMPARE(suggestedAcceptMs(std::vector<int>(holds.begin(), holds.end())), suggested);
}

QTEST_APPLESS_MAIN(LogicSwitchFilter)
#include "logic_switch_filter.moc"
