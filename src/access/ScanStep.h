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

// What a select that is pending as a step falls due does. The loops differ here on purpose.
enum class SelectWithStep {
    // The step runs and the loop asks again, so the select takes the item the step moved to
    // (the playlist picker; the player in timed scanning).
    TakesNext,
    // The step runs and ends the pass; the select is dropped, so a press made during the new
    // button's word is the next choice (the player in step scanning).
    Dropped,
    // The select takes what is shown and the step waits (the exit question, whose answer must
    // not flip under a press).
    TakesShown,
};

// What one pass of a scanning loop does with the switches.
enum class ScanPass {
    Nothing,
    Advance,                // move the highlight on
    AdvanceDroppingSelect,  // move it on and clear the pending select
    Select,                 // take what is highlighted
};

// The step-or-select rule of one pass: the step of scanStep(), and `rule` for a select pending
// with it.
ScanPass scanPass(qint16 accessMode, double scanSeconds, bool tabPending, bool selectPending,
                  double lastStep, double now, SelectWithStep rule);

// The reading of the last step to keep when the highlight (re)starts without a step (a loop
// begins, a select has run): the first step then waits `firstStepDelayMs` longer than the
// period, so a slow user has time to find the first item.
double scanRestart(double now, int firstStepDelayMs);

}  // namespace vellaro
