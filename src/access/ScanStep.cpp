#include "access/ScanStep.h"

#include "settings/Options.h"

namespace vellaro {

ScanStep scanStep(qint16 accessMode, double scanSeconds, bool tabPending, bool selectPending,
                  double lastStep, double now) {
    const bool due = (accessMode == AccessMode::StepScan && tabPending) ||
                     (accessMode == AccessMode::TimedScan && now - lastStep > scanSeconds);
    if (due)
        return ScanStep::Advance;
    return selectPending ? ScanStep::Select : ScanStep::Nothing;
}

double scanRestart(double now, int firstStepDelayMs) {
    return now + firstStepDelayMs / 1000.0;
}

}  // namespace vellaro
