#pragma once

#include <QtGlobal>

#include "skins/Buttons.h"

namespace vellaro {

// Only step and timed scanning (modes 1 and 2) move a highlight; scanNext does nothing otherwise.
bool scanMovesHighlight(qint16 accessMode);

// When a waiting pass must wake for the timed scan's next step: `since` (the last step) plus
// the period in timed scanning, never in the other modes.
double timedStepDue(qint16 accessMode, qint16 scanSeconds, double since);

// The code on which scanNext leaves the highlight and ActionCode: the next shown button after
// `actionCode` in code order, from Pause again after the last one (Exit, or the volume buttons
// when they show) or when nothing is highlighted. Exit is always shown, so with nothing else
// shown every step lands on Exit again.
qint16 nextScanCode(qint16 actionCode, const ControlButtons& controlBut);

// Whether announceButton names a button: only in modes 1 and 3, with auditory scanning on
// (AuditScan 1) and outside a quiet scan.
bool announcesButton(qint16 accessMode, qint16 auditScan, bool quietScan);

// Whether announcePlay names the resume picture: as a button, but in modes 4 and 5 as well.
bool announcesResume(qint16 accessMode, qint16 auditScan, bool quietScan);

}  // namespace vellaro
