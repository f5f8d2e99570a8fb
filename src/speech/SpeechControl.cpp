#include "speech/SpeechControl.h"

#include "settings/Options.h"

namespace vellaro {

void SpeechControl::speakScanWord(const QString& text) {
    if (options_.AuditScan == 1)
        speakText(text);
}

}  // namespace vellaro
