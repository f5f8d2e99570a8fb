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

ScanPass scanPass(qint16 accessMode, double scanSeconds, bool tabPending, bool selectPending,
                  double lastStep, double now, SelectWithStep rule) {
    const bool due =
        scanStep(accessMode, scanSeconds, tabPending, false, lastStep, now) == ScanStep::Advance;
    if (!due)
        return selectPending ? ScanPass::Select : ScanPass::Nothing;
    if (!selectPending)
        return ScanPass::Advance;
    switch (rule) {
        case SelectWithStep::TakesNext:
            return ScanPass::Advance;
        case SelectWithStep::Dropped:
            return ScanPass::AdvanceDroppingSelect;
        case SelectWithStep::TakesShown:
            return ScanPass::Select;
    }
    return ScanPass::Advance;
}

double scanRestart(double now, int firstStepDelayMs) {
    return now + firstStepDelayMs / 1000.0;
}

}  // namespace vellaro
