#include "sessionlog/ReportView.h"

#include <QChartView>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include "base/Accessibility.h"
#include "sessionlog/ReportCharts.h"
#include "sessionlog/ReportNumbers.h"
#include "sessionlog/ReportText.h"

namespace vellaro {

namespace {

QChartView* chartView(QWidget* parent) {
    auto* view = new QChartView(parent);
    view->setRenderHint(QPainter::Antialiasing);
    view->setMinimumHeight(120);
    view->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    view->setFocusPolicy(Qt::NoFocus);
    return view;
}

QLabel* textLabel(QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    return label;
}

}  // namespace

ReportView::ReportView(QWidget* parent) : QWidget(parent) {
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 4, 8, 4);
    LabRange = textLabel(this);
    QFont bold = LabRange->font();
    bold.setBold(true);
    LabRange->setFont(bold);
    LabSummary = textLabel(this);
    layout->addWidget(LabRange);
    layout->addWidget(LabSummary);
    auto* charts = new QGridLayout;
    ChartPresses = chartView(this);
    ChartReactions = chartView(this);
    ChartCycles = chartView(this);
    ChartListening = chartView(this);
    // Named as their charts are titled; the figures in words come with each report.
    ChartPresses->setAccessibleName(QStringLiteral("Presses per minute"));
    ChartReactions->setAccessibleName(QStringLiteral("Highlight to press"));
    ChartCycles->setAccessibleName(QStringLiteral("Scan cycles in timed scanning"));
    ChartListening->setAccessibleName(QStringLiteral("Listening, minutes per entry"));
    charts->addWidget(ChartPresses, 0, 0);
    charts->addWidget(ChartReactions, 0, 1);
    charts->addWidget(ChartCycles, 1, 0);
    charts->addWidget(ChartListening, 1, 1);
    layout->addLayout(charts, 1);
    LabSuggestion = textLabel(this);
    makeAnnounced(LabSuggestion);
    LabSuggestion->setFont(bold);
    LabWarning = textLabel(this);
    makeAnnounced(LabWarning);
    // No warning, no room: the charts take it.
    QSizePolicy collapsing = LabWarning->sizePolicy();
    collapsing.setRetainSizeWhenHidden(false);
    LabWarning->setSizePolicy(collapsing);
    LabWarning->setStyleSheet(QStringLiteral("color: rgb(180, 0, 0)"));
    LabWarning->setFont(bold);
    LabPrivacy = textLabel(this);
    QFont small = LabPrivacy->font();
    small.setPointSizeF(small.pointSizeF() * 0.9);
    LabPrivacy->setFont(small);
    layout->addWidget(LabSuggestion);
    layout->addWidget(LabWarning);
    layout->addWidget(LabPrivacy);
}

void ReportView::setReport(const Report& r, const QString& privacy) {
    LabRange->setText(rangeText(r));
    LabSummary->setText(summaryText(r));
    // A view owns its chart only until it is given the next one.
    for (auto [view, chart] : {std::pair{ChartPresses, pressesPerMinuteChart(r)},
                               std::pair{ChartReactions, reactionTimeChart(r)},
                               std::pair{ChartCycles, scanCyclesChart(r)},
                               std::pair{ChartListening, listeningChart(r)}}) {
        QChart* old = view->chart();
        view->setChart(chart);
        delete old;
    }
    const QStringList words = chartDescriptions(r);
    for (int i = 0; QChartView * view : {ChartPresses, ChartReactions, ChartCycles, ChartListening})
        view->setAccessibleDescription(words[i++]);
    setAnnouncedText(LabSuggestion, timedScanningText(r));
    const QString warning = undoWarningText(r.undo);
    setAnnouncedText(LabWarning, warning);
    LabPrivacy->setText(privacy);
    fitTextHeights();
}

void ReportView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    fitTextHeights();
}

void ReportView::fitTextHeights() {
    // A wrapped label's height follows its width, which the layout does not ask: each keeps
    // the height of its text, and the charts take what is left.
    for (QLabel* label : {LabRange, LabSummary, LabSuggestion, LabWarning, LabPrivacy})
        label->setFixedHeight(qMax(0, label->heightForWidth(qMax(100, width() - 16))));
    // At once, so a PDF made straight after shows the new texts in their places.
    layout()->activate();
}

}  // namespace vellaro
