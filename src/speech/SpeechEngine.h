#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

namespace vellaro {

inline constexpr int kSpeaking = 1;
inline constexpr int kSpeechIdle = 0;

// A language a voice speaks: a BCP 47 tag ("en-gb", "en") and how well the voice suits it,
// 1 for the voice to take first; several voices speak "en", and one of them is plain English.
struct VoiceLanguage {
    QString tag;
    int priority = 5;
    bool operator==(const VoiceLanguage&) const = default;
};

// What a carer needs to know to put a speech engine right.
struct SpeechEngineInfo {
    QString name;        // the engine and its version: "eSpeak NG 1.51"
    QString voice;       // the voice it speaks with; "" when none works
    QStringList voices;  // every voice installed, by name
    // Each voice's languages, the closest first.
    QHash<QString, QList<VoiceLanguage>> voiceLanguages;
    QString voicesPackage;  // the Debian package that installs the voices
};

// A speech synthesizer: speaks without blocking, stops at once, and tells whether it speaks.
class SpeechEngine {
  public:
    virtual ~SpeechEngine() = default;
    // Returns at once; the status reads 1 from this call until the last sample has played.
    // With no working voice nothing is heard and the status soon reads idle again.
    virtual void speak(const QString& text) = 0;
    // Ends speech at once; harmless when idle.
    virtual void stop() = 0;
    virtual int speakingStatus() const = 0;
    // Speaks from the next text on with this voice, a name of info().voices; a name it does
    // not have leaves the voice as it was.
    virtual void setVoice(const QString& name) = 0;
    virtual SpeechEngineInfo info() const = 0;
};

}  // namespace vellaro
