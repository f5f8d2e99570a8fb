#include "settings/OptionsFile.h"

#include <QBuffer>
#include <QFile>
#include <limits>

#include "platform/RegularFile.h"
#include "platform/SafeSave.h"
#include "settings/TextLines.h"

namespace vellaro {

namespace {

struct NumberField {
    QString name;
    qint16* value;
    qint16 min;
    qint16 max;
    // A value below the range takes `min` instead of the default.
    bool raiseToMin = false;
};

// Lines 1 to 14 in file order, each with the values its field accepts.
QList<NumberField> numberFields(Options& o) {
    constexpr qint16 anyMin = std::numeric_limits<qint16>::min();
    constexpr qint16 anyMax = std::numeric_limits<qint16>::max();
    QList<NumberField> fields = {
        {QStringLiteral("AuditScan"), &o.AuditScan, 1, 2},
        {QStringLiteral("ButtonFace"), &o.ButtonFace, 1, 2},
        {QStringLiteral("PlayOrder"), &o.PlayOrder, 0, 1},
        {QStringLiteral("Synth"), &o.Synth, 0, 1},
        {QStringLiteral("ScanType"), &o.AccessMode, 1, 5},
        {QStringLiteral("ScanSeconds"), &o.ScanSeconds, 1, 10},
        {QStringLiteral("Skin"), &o.Skin, 1, 8},
        // One or two seconds is a plain wish for a short latch, not a damaged line.
        {QStringLiteral("LatchSeconds"), &o.LatchSeconds, kLatchSecondsMin, kLatchSecondsMax, true},
    };
    // Only 1 shows a button; any other 16-bit value hides it and is kept as it is.
    for (int i = 1; i <= kControlButtonCount; ++i) {
        fields.append({QStringLiteral("ControlBut(%1)").arg(i), &o.ControlBut[i], anyMin, anyMax});
    }
    return fields;
}

enum class NumberRead { Good, Raised, Bad };

NumberRead parseNumber(const QByteArray& line, const NumberField& field) {
    bool ok = false;
    // toLongLong fails on anything but an optional sign and digits, and on 64-bit overflow.
    const qlonglong number = line.trimmed().toLongLong(&ok, 10);
    if (!ok || number < std::numeric_limits<qint16>::min() || number > field.max)
        return NumberRead::Bad;
    if (number < field.min) {
        if (!field.raiseToMin)
            return NumberRead::Bad;
        *field.value = field.min;
        return NumberRead::Raised;
    }
    *field.value = static_cast<qint16>(number);
    return NumberRead::Good;
}

}  // namespace

OptionsReadResult parseOptionsFile(QIODevice& file) {
    OptionsReadResult result;
    result.options = defaultOptions();
    Options& o = result.options;
    LineReader reader(file);
    QByteArray line;

    const QList<NumberField> fields = numberFields(o);
    for (const NumberField& f : fields) {
        const NumberRead read = reader.next(&line) ? parseNumber(line, f) : NumberRead::Bad;
        if (read == NumberRead::Bad)
            result.reset.append(f.name);
        else if (read == NumberRead::Raised)
            result.adjusted.append(f.name);
    }
    for (int i = 1; i <= kWordCount; ++i) {
        if (reader.next(&line)) {
            o.LangText[i] = decodeLine(line);
        } else {
            result.reset.append(QStringLiteral("LangText(%1)").arg(i));
        }
    }
    o.CdName = o.LangText[kWordCount];
    return result;
}

OptionsReadResult parseOptionsFile(const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return parseOptionsFile(buffer);
}

QString optionsFileName() {
    return QStringLiteral("aobj_options.cfg");
}

QString optionsFilePath(const QString& appDir) {
    return appDir + u'/' + optionsFileName();
}

OptionsReadResult readOptionsFile(const QString& appDir) {
    QFile file;
    const FileOpening opening =
        openRegularFile(optionsFilePath(appDir), file, kMaxOptionsFileBytes);
    if (opening.missing) {
        OptionsReadResult result;
        result.options = defaultOptions();
        result.fileMissing = true;
        return result;
    }
    if (opening.failure.isEmpty())
        return parseOptionsFile(file);
    // A pipe, a device or a file far too large reads as a file of no lines.
    OptionsReadResult result = parseOptionsFile(QByteArray());
    if (opening.tooLarge)
        result.tooLargeBytes = opening.size;
    return result;
}

QString readProblemMessage(const OptionsReadResult& read) {
    const QString kept = QStringLiteral("The file stays as it is until the settings are saved.");
    if (read.tooLargeBytes > 0) {
        const QString megabytes = QString::number(double(read.tooLargeBytes) / 1e6, 'f', 1);
        return QStringLiteral(
                   "The settings file is %1 MB, far larger than a settings file can "
                   "be, so it was not read, and all settings were set to their "
                   "defaults. ")
                   .arg(megabytes) +
               kept;
    }
    QString message;
    if (!read.reset.isEmpty()) {
        message += QStringLiteral(
                       "Some settings could not be read from the settings file and "
                       "were set to their defaults: ") +
                   read.reset.join(QStringLiteral(", ")) + QStringLiteral(". ");
    }
    if (!read.adjusted.isEmpty()) {
        message += QStringLiteral(
                       "Some settings in the settings file were below their range and "
                       "were set to the lowest value allowed: ") +
                   read.adjusted.join(QStringLiteral(", ")) + QStringLiteral(". ");
    }
    return message.isEmpty() ? message : message + kept;
}

QString writeOptionsFile(const QString& appDir, const Options& options) {
    return saveFileSafely(optionsFilePath(appDir), formatOptionsFile(options),
                          QStringLiteral("The settings"));
}

}  // namespace vellaro
