#pragma once

#include "speech/SpeechEngine.h"

namespace vellaro {

class SessionRecorder;

// The speech engine, telling the session log each text it is given to speak.
class LoggedSpeechEngine final : public SpeechEngine {
  public:
    LoggedSpeechEngine(SpeechEngine& engine, SessionRecorder& log) : engine_(engine), log_(log) {}

    void speak(const QString& text) override;
    void stop() override { engine_.stop(); }
    int speakingStatus() const override { return engine_.speakingStatus(); }
    void setVoice(const QString& name) override { engine_.setVoice(name); }
    SpeechEngineInfo info() const override { return engine_.info(); }

  private:
    SpeechEngine& engine_;
    SessionRecorder& log_;
};

}  // namespace vellaro
