#include "access/ScanOrder.h"

#include <limits>

#include "settings/Options.h"

namespace vellaro {

namespace {
constexpr qint16 kAuditScanOff = 2;
}

bool scanMovesHighlight(qint16 accessMode) {
    return accessMode == AccessMode::StepScan || accessMode == AccessMode::TimedScan;
}

double timedStepDue(qint16 accessMode, qint16 scanSeconds, double since) {
    return accessMode == AccessMode::TimedScan ? since + scanSeconds
                                               : std::numeric_limits<double>::infinity();
}

qint16 nextScanCode(qint16 actionCode, const ControlButtons& controlBut) {
    // Anything but a button code starts over like "none" rather than searching forever.
    const auto after = [](qint16 code) {
        return code >= 1 && code < kLastButtonCode ? static_cast<qint16>(code + 1) : kButtonPause;
    };
    qint16 code = after(actionCode);
    while (!buttonShown(code, controlBut))
        code = after(code);
    return code;
}

bool announcesButton(qint16 accessMode, qint16 auditScan, bool quietScan) {
    return !quietScan && auditScan != kAuditScanOff &&
           (accessMode == AccessMode::StepScan || accessMode == AccessMode::Pointer);
}

bool announcesResume(qint16 accessMode, qint16 auditScan, bool quietScan) {
    return !quietScan && auditScan != kAuditScanOff && accessMode != AccessMode::TimedScan;
}

}  // namespace vellaro
