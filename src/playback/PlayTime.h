#pragma once

#include <QString>

namespace vellaro {

// An entry's time as the player shows it: "1:23 / 4:56", with hours once the entry lasts an
// hour ("0:05:12 / 1:30:00"); the elapsed time alone while the length is not known (0).
// Whole seconds, counted down from the fraction.
QString playTimeText(double elapsed, double total);

}  // namespace vellaro
