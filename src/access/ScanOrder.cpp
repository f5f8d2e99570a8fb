#include "access/ScanOrder.h"

#include <limits>

#include "settings/Options.h"

namespace vellaro {

namespace {
constexpr qint16 kAuditScanOff = 2;
}

bool scanMovesHighlight(qint16 scanType) {
    return scanType == AccessMode::StepScan || scanType == AccessMode::TimedScan;
}

double timedStepDue(qint16 scanType, qint16 scanSeconds, double since) {
    return scanType == AccessMode::TimedScan ? since + scanSeconds
                                             : std::numeric_limits<double>::infinity();
}

qint16 nextScanCode(qint16 actionCode, const ControlButtons& controlBut) {
    // ActionCode is 0..7; anything else starts over like "none" rather than searching forever.
    qint16 code = kButtonPause;
    if (actionCode >= 1 && actionCode < kButtonExit)
        code = static_cast<qint16>(actionCode + 1);
    while (!buttonShown(code, controlBut))
        ++code;
    return code;
}

bool announcesButton(qint16 scanType, qint16 auditScan, qint16 quietScan) {
    return quietScan != 1 && auditScan != kAuditScanOff &&
           (scanType == AccessMode::StepScan || scanType == AccessMode::Pointer);
}

bool announcesResume(qint16 scanType, qint16 auditScan, qint16 quietScan) {
    return quietScan != 1 && auditScan != kAuditScanOff && scanType != AccessMode::TimedScan;
}

}  // namespace vellaro
