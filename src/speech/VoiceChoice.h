#pragma once

#include <QString>
#include <QStringList>

#include "speech/SpeechEngine.h"

namespace vellaro {

// The voice to speak with: `wanted` (vellaro.conf's voice, by name in any case or by language
// tag) where the engine has it, else the first voice of the desktop's language (`locale` as
// QLocale names it, "de_DE"), else an English one. "" when none of these is installed, which
// leaves the engine's own voice.
QString chooseVoice(const QString& wanted, const SpeechEngineInfo& engine, const QString& locale);

// The voices as the carer looks them up: by name, in the desktop's order of letters (the engine
// lists them by language code, Aragonese before Arabic).
QStringList voicesByName(QStringList voices);

}  // namespace vellaro
