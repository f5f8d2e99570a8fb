#pragma once

#include "speech/SpeechEngine.h"

namespace vellaro {

struct Options;

// The speech procedures that the screens call.
class SpeechControl {
  public:
    SpeechControl(SpeechEngine& engine, const Options& options)
        : engine_(engine), options_(options) {}

    void speakText(const QString& text) { engine_.speak(text); }
    void stopSpeech() { engine_.stop(); }
    // Button names are spoken only with auditory scanning on.
    void speakScanWord(const QString& text);
    int speakingStatus() const { return engine_.speakingStatus(); }

  private:
    SpeechEngine& engine_;
    const Options& options_;
};

}  // namespace vellaro
