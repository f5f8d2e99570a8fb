#pragma once

#include <QWidget>

class QChartView;
class QLabel;

namespace vellaro {

struct Report;

// The report as shown: the range, the summary, the four charts, the suggested
// scan period with its warning, and what the log records.
class ReportView final : public QWidget {
    Q_OBJECT
  public:
    explicit ReportView(QWidget* parent);

    void setReport(const Report& report, const QString& privacy);

    QLabel* LabRange;
    QLabel* LabSummary;
    QChartView* ChartPresses;
    QChartView* ChartReactions;
    QChartView* ChartCycles;
    QChartView* ChartListening;
    QLabel* LabSuggestion;
    QLabel* LabWarning;
    QLabel* LabPrivacy;

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    void fitTextHeights();
};

}  // namespace vellaro
