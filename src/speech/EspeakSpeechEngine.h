#pragma once

#include "speech/SpeechEngine.h"

typedef struct _GstElement GstElement;

namespace vellaro {

// Speech from espeak-ng, in English until another voice is set, played through the same output path
// as the music. The whole phrase is synthesised in the speak call (about a millisecond); playback
// runs in GStreamer and its end arrives through the bus, inside the program's event processing.
class EspeakSpeechEngine final : public SpeechEngine {
  public:
    EspeakSpeechEngine();
    ~EspeakSpeechEngine() override;
    EspeakSpeechEngine(const EspeakSpeechEngine&) = delete;
    EspeakSpeechEngine& operator=(const EspeakSpeechEngine&) = delete;

    void speak(const QString& text) override;
    void stop() override;
    int speakingStatus() const override { return speaking_ ? kSpeaking : kSpeechIdle; }
    SpeechEngineInfo info() const override;
    void setVoice(const QString& name) override;

  private:
    void makePipeline();

    int sampleRate_ = 0;  // 0: no working voice, so nothing is ever spoken
    bool pipelineMade_ = false;
    GstElement* pipeline_ = nullptr;
    GstElement* source_ = nullptr;
    unsigned busWatch_ = 0;
    bool speaking_ = false;
};

}  // namespace vellaro
