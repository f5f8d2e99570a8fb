#include "speech/SpeechControl.h"

#include "settings/Options.h"

namespace vellaro {

void SpeechControl::SpeakScanWord(const QString& text) {
    if (options_.AuditScan == 1)
        SpeakText(text);
}

}  // namespace vellaro
