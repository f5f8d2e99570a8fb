#pragma once

#include <QObject>
#include <optional>

#include "speech/SpeechEngine.h"

namespace vellaro {

// Starts each phrase only after what the window has to paint: starting the speech pipeline
// takes the GUI thread several milliseconds, and a switch press must show its highlight
// before its word is heard. The status reads speaking from the speak call on, as the loops
// expect.
class PaintFirstSpeechEngine final : public QObject, public SpeechEngine {
  public:
    explicit PaintFirstSpeechEngine(SpeechEngine& engine) : engine_(engine) {}

    void speak(const QString& text) override;
    void stop() override;
    int speakingStatus() const override;
    SpeechEngineInfo info() const override { return engine_.info(); }
    void setVoice(const QString& name) override { engine_.setVoice(name); }

  protected:
    void customEvent(QEvent* event) override;

  private:
    SpeechEngine& engine_;
    std::optional<QString> pending_;
};

}  // namespace vellaro
