#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "settings/Options.h"

namespace vellaro {

// The seconds of latch-with-timer mode: shorter makes the mode unusable, longer does not fit.
inline constexpr qint16 kLatchSecondsMin = 3;
inline constexpr qint16 kLatchSecondsMax = 32767;

struct OptionsReadResult {
    Options options;
    // The file does not exist: `options` holds the shipped defaults, and the caller writes them.
    bool fileMissing = false;
    // The fields that held no usable value and took the shipped default instead, named as in the
    // record ("Skin", "ControlBut(3)", "LangText(18)"). The file is left as it is.
    QStringList reset;
};

// Reads the 32-line settings file. A number line may have blanks around its integer; a value
// that is missing, not an integer or outside its field's range takes the default. A word line
// is kept whole, spaces included. A ControlBut value other than 0 or 1 is kept: it hides its
// button like 0 does.
OptionsReadResult parseOptionsFile(const QByteArray& bytes);

QString optionsFilePath(const QString& appDir);

// Reads the settings file of the application directory. A file that exists but cannot be read
// (or is no regular file) counts as one with no lines, so every field is reset.
OptionsReadResult readOptionsFile(const QString& appDir);

// Saves the settings file safely. Returns "" or the message for the carer.
[[nodiscard]] QString writeOptionsFile(const QString& appDir, const Options& options);

}  // namespace vellaro
