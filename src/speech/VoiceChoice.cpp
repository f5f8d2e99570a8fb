#include "speech/VoiceChoice.h"

#include <algorithm>

namespace vellaro {

namespace {

// "de_DE" and "en-GB" alike become "de-de" and "en-gb".
QString tagOf(QString name) {
    return name.replace(QLatin1Char('_'), QLatin1Char('-')).trimmed().toLower();
}

// The voice that suits the language best; the engine's order decides between equals. By the
// order alone "en" would take whichever English voice is named first ("English (Caribbean)").
QString voiceOfLanguage(const QString& tag, const SpeechEngineInfo& engine) {
    QString best;
    int bestPriority = 0;
    for (const QString& voice : engine.voices) {
        for (const VoiceLanguage& language : engine.voiceLanguages.value(voice)) {
            if (tagOf(language.tag) != tag ||
                (!best.isEmpty() && language.priority >= bestPriority))
                continue;
            best = voice;
            bestPriority = language.priority;
        }
    }
    return best;
}

}  // namespace

QString chooseVoice(const QString& wanted, const SpeechEngineInfo& engine, const QString& locale) {
    const QString name = wanted.trimmed();
    if (!name.isEmpty()) {
        for (const QString& voice : engine.voices)
            if (voice.compare(name, Qt::CaseInsensitive) == 0)
                return voice;
        if (const QString voice = voiceOfLanguage(tagOf(name), engine); !voice.isEmpty())
            return voice;
    }
    // The language with its region first ("pt-br"), then the language alone ("pt").
    const QString desktop = tagOf(locale);
    QStringList tags{desktop, desktop.section(QLatin1Char('-'), 0, 0), QStringLiteral("en")};
    for (const QString& tag : tags)
        if (const QString voice = voiceOfLanguage(tag, engine); !voice.isEmpty())
            return voice;
    return {};
}

QStringList voicesByName(QStringList voices) {
    std::sort(voices.begin(), voices.end(), [](const QString& a, const QString& b) {
        return QString::localeAwareCompare(a, b) < 0;
    });
    return voices;
}

}  // namespace vellaro
