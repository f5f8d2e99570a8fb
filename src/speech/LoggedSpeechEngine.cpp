#include "speech/LoggedSpeechEngine.h"

#include "sessionlog/SessionRecorder.h"

namespace vellaro {

void LoggedSpeechEngine::speak(const QString& text) {
    log_.announced(text);
    engine_.speak(text);
}

}  // namespace vellaro
