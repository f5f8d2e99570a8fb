#include "sessionlog/ReportCharts.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QHorizontalBarSeries>
#include <QLineSeries>
#include <QPieSeries>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

#include "sessionlog/ReportNumbers.h"
#include "sessionlog/ReportText.h"

namespace vellaro {

namespace {

// Sessions drawn one line each; more would be a tangle, so only the latest are.
constexpr int kSessionLines = 7;
constexpr int kListedEntries = 10;

QChart* newChart(const QString& title) {
    auto* chart = new QChart;
    chart->setTitle(title);
    chart->setMargins(QMargins(4, 4, 4, 4));
    chart->setBackgroundRoundness(0);
    chart->legend()->setAlignment(Qt::AlignBottom);
    return chart;
}

QValueAxis* valueAxis(const QString& title, double max, bool whole) {
    auto* axis = new QValueAxis;
    axis->setTitleText(title);
    axis->setRange(0, qMax(1.0, max));
    if (whole)
        axis->setLabelFormat(QStringLiteral("%d"));
    return axis;
}

// Ticks on whole numbers only, 1, 2, 5 or 10... apart so that about eight fit.
void wholeTicks(QValueAxis* axis, int span) {
    int step = 1;
    for (int factor = 1; span / step > 8; factor *= 10)
        for (int m : {1, 2, 5})
            if (span / step > 8)
                step = m * factor;
    axis->setTickType(QValueAxis::TicksDynamic);
    axis->setTickAnchor(axis->min());
    axis->setTickInterval(step);
}

}  // namespace

QChart* pressesPerMinuteChart(const Report& r) {
    QChart* chart = newChart(QStringLiteral("Presses per minute"));
    auto* x = valueAxis(QStringLiteral("minute of the session"), 1, true);
    auto* y = valueAxis(QStringLiteral("presses"), 1, true);
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    int longest = 1;
    int most = 1;
    const qsizetype first = qMax<qsizetype>(0, r.sessions.size() - kSessionLines);
    for (qsizetype i = first; i < r.sessions.size(); ++i) {
        const SessionSummary& s = r.sessions[i];
        auto* line = new QLineSeries;
        line->setName(s.started.toString(QStringLiteral("ddd d MMM HH:mm")));
        // A session of a minute or two is a point or two: each minute shows as a point.
        line->setPointsVisible(true);
        line->setMarkerSize(7);
        for (qsizetype m = 0; m < s.takenPerMinute.size(); ++m) {
            line->append(double(m + 1), s.takenPerMinute[m]);
            most = qMax(most, s.takenPerMinute[m]);
        }
        longest = qMax(longest, int(s.takenPerMinute.size()));
        chart->addSeries(line);
        line->attachAxis(x);
        line->attachAxis(y);
    }
    // Half a minute beyond the first and the last, so no point lies on the plot's edge.
    x->setRange(0.5, longest + 0.5);
    wholeTicks(x, longest);
    x->setTickAnchor(1);
    y->setRange(0, most);
    wholeTicks(y, most);
    chart->legend()->setVisible(!r.sessions.isEmpty());
    return chart;
}

QChart* reactionTimeChart(const Report& r) {
    QChart* chart =
        newChart(r.reactions.isEmpty() ? QStringLiteral("Highlight to press: no choices")
                                       : QStringLiteral("Highlight to press: %1 choices of a "
                                                        "highlighted item, median %2")
                                             .arg(r.reactions.size())
                                             .arg(secondsText(r.medianReaction)));
    auto* set = new QBarSet(QStringLiteral("choices"));
    for (int i = 0; i < kReactionBins; ++i)
        set->append(r.histogram.value(i));
    auto* bars = new QBarSeries;
    bars->append(set);
    bars->setBarWidth(0.9);
    chart->addSeries(bars);
    // Bin i stands at x = i, a bin wide: whole seconds fall on the edges between bins.
    auto* x = new QCategoryAxis;
    x->setRange(-0.5, kReactionBins - 0.5);
    x->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    const int perSecond = int(1 / kReactionBinSeconds);
    for (int second = 0; second * perSecond < kReactionBins; ++second)
        x->append(QStringLiteral("%1").arg(second), second * perSecond - 0.5);
    x->append(QStringLiteral("more"), kReactionBins - 0.5);
    x->setTitleText(QStringLiteral("seconds from the highlight to the press"));
    auto* y = valueAxis(QStringLiteral("choices"), 1, true);
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    bars->attachAxis(x);
    bars->attachAxis(y);
    const int most =
        r.histogram.isEmpty() ? 1 : *std::max_element(r.histogram.begin(), r.histogram.end());
    y->setRange(0, qMax(1, most));
    wholeTicks(y, qMax(1, most));
    if (!r.reactions.isEmpty()) {
        // Bars stand at whole category positions, each a bin wide around its centre.
        const double at = qMin(r.medianReaction / kReactionBinSeconds, kReactionBins - 0.5) - 0.5;
        auto* median = new QLineSeries;
        median->setName(QStringLiteral("median ") + secondsText(r.medianReaction));
        median->append(at, 0);
        median->append(at, y->max());
        QPen pen(Qt::red);
        pen.setWidth(2);
        pen.setStyle(Qt::DashLine);
        median->setPen(pen);
        chart->addSeries(median);
        median->attachAxis(x);
        median->attachAxis(y);
    }
    return chart;
}

QChart* scanCyclesChart(const Report& r) {
    QChart* chart = newChart(QStringLiteral("Scan cycles in timed scanning"));
    auto* pie = new QPieSeries;
    if (r.cycles > 0) {
        const int with = r.cycles - r.cyclesWithoutPress;
        QPieSlice* pressed = pie->append(QStringLiteral("with a press: %1").arg(with), with);
        QPieSlice* none = pie->append(QStringLiteral("without: %1 (%2 %)")
                                          .arg(r.cyclesWithoutPress)
                                          .arg(qRound(100.0 * r.cyclesWithoutPress / r.cycles)),
                                      r.cyclesWithoutPress);
        pressed->setColor(QColor(60, 140, 200));
        none->setColor(QColor(230, 160, 40));
        none->setExploded(true);
    } else {
        chart->setTitle(QStringLiteral("Scan cycles: none in timed scanning"));
    }
    pie->setPieSize(0.75);
    chart->addSeries(pie);
    return chart;
}

QChart* listeningChart(const Report& r) {
    QChart* chart = newChart(QStringLiteral("Listening time per entry"));
    // Seconds while every entry played under two minutes, then whole minutes: never a
    // fraction of a minute.
    const double longest = r.listening.isEmpty() ? 0 : r.listening.first().second;
    const bool inMinutes = longest >= 120;
    const double unit = inMinutes ? 60 : 1;
    auto* set = new QBarSet(inMinutes ? QStringLiteral("minutes") : QStringLiteral("seconds"));
    QStringList names;
    double most = 0;
    // Longest at the top: a horizontal bar chart draws its first category at the bottom.
    const qsizetype count = qMin<qsizetype>(kListedEntries, r.listening.size());
    for (qsizetype i = count - 1; i >= 0; --i) {
        const double value = r.listening[i].second / unit;
        set->append(value);
        names.append(r.listening[i].first + QStringLiteral(" (") +
                     durationText(r.listening[i].second) + QLatin1Char(')'));
        most = qMax(most, value);
    }
    auto* bars = new QHorizontalBarSeries;
    bars->append(set);
    chart->addSeries(bars);
    auto* y = new QBarCategoryAxis;
    y->append(names);
    auto* x = valueAxis(set->label(), most, true);
    const int span = qMax(1, int(std::ceil(most)));
    x->setRange(0, span);
    wholeTicks(x, span);
    chart->addAxis(y, Qt::AlignLeft);
    chart->addAxis(x, Qt::AlignBottom);
    bars->attachAxis(x);
    bars->attachAxis(y);
    chart->legend()->setVisible(false);
    return chart;
}

}  // namespace vellaro
