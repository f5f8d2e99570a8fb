#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "settings/Options.h"

class QIODevice;

namespace vellaro {

// The seconds of latch-with-timer mode: shorter makes the mode unusable, longer does not fit.
inline constexpr qint16 kLatchSecondsMin = 3;
inline constexpr qint16 kLatchSecondsMax = 32767;

// The largest file the format holds: 32 lines, each at most a word of the Language screen's
// longest (a text box takes 32767 characters, at most four bytes each in UTF-8) and its CR LF.
inline constexpr qint64 kMaxOptionsFileBytes = 32 * (32767 * 4 + 2);

struct OptionsReadResult {
    Options options;
    // The file does not exist: `options` holds the shipped defaults, and the caller writes them.
    bool fileMissing = false;
    // The file is far larger than a settings file can be: it was not read, and every field is
    // reset. Its size in bytes, or 0.
    qint64 tooLargeBytes = 0;
    // The fields that held no usable value and took the shipped default instead, named as in the
    // record ("Skin", "ControlBut(3)", "LangText(18)"). The file is left as it is.
    QStringList reset;
    // The fields whose value was below their range and took the nearest value allowed instead.
    QStringList adjusted;
};

// Reads the 32-line settings file. A number line may have blanks around its integer; a value
// that is missing, not an integer or outside its field's range takes the default, except a
// LatchSeconds below kLatchSecondsMin, which takes kLatchSecondsMin, the nearest it may be. A
// word line is kept whole, spaces included. A ControlBut value other than 0 or 1 is kept: it
// hides its button like 0 does. Lines after the 32nd are not read.
OptionsReadResult parseOptionsFile(const QByteArray& bytes);
OptionsReadResult parseOptionsFile(QIODevice& file);

QString optionsFileName();
QString optionsFilePath(const QString& appDir);

// Reads the settings file of the application directory. A file that exists but cannot be read
// (or is no regular file) counts as one with no lines, so every field is reset; so does a file
// larger than kMaxOptionsFileBytes, which is not read at all.
OptionsReadResult readOptionsFile(const QString& appDir);

// What the carer is told about a file that was read: "" when every field was read as it is.
QString readProblemMessage(const OptionsReadResult& read);

// Saves the settings file safely. Returns "" or the message for the carer.
[[nodiscard]] QString writeOptionsFile(const QString& appDir, const Options& options);

}  // namespace vellaro
