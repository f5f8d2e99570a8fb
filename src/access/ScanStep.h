#pragma once

#include <QtGlobal>

namespace vellaro {

// What one pass of a scanning loop does with the switches.
enum class ScanStep {
    Nothing,
    Advance,  // move the highlight on: a tab in step scanning, the period over in timed scanning
    Select,   // take what is highlighted: a select is pending and no step is due
};

// The step for access mode `accessMode`: a step that is due comes before a pending select, so a
// loop that advances asks again and then sees the select. `lastStep` and `now` are clock
// readings; timed scanning steps once more than `scanSeconds` have passed since the last step.
ScanStep scanStep(qint16 accessMode, double scanSeconds, bool tabPending, bool selectPending,
                  double lastStep, double now);

// The reading of the last step to keep when the highlight (re)starts without a step (a loop
// begins, a select has run): the first step then waits `firstStepDelayMs` longer than the
// period, so a slow user has time to find the first item.
double scanRestart(double now, int firstStepDelayMs);

}  // namespace vellaro
