#pragma once

class QChart;

namespace vellaro {

struct Report;

// The report's four pictures, drawn by Qt Charts; the caller owns each chart.
QChart* pressesPerMinuteChart(const Report& r);
QChart* reactionTimeChart(const Report& r);
QChart* scanCyclesChart(const Report& r);
QChart* listeningChart(const Report& r);

}  // namespace vellaro
