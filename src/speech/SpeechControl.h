#pragma once

#include "speech/SpeechEngine.h"

namespace vellaro {

struct Options;

// The speech procedures that the screens call.
class SpeechControl {
  public:
    SpeechControl(SpeechEngine& engine, const Options& options)
        : engine_(engine), options_(options) {}

    void SpeakText(const QString& text) { engine_.speak(text); }
    void StopSpeech() { engine_.stop(); }
    // Button names are spoken only with auditory scanning on.
    void SpeakScanWord(const QString& text);
    int SpeakingStatus() const { return engine_.speakingStatus(); }

  private:
    SpeechEngine& engine_;
    const Options& options_;
};

}  // namespace vellaro
