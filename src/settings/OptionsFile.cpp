#include "settings/OptionsFile.h"

#include <QFile>
#include <QFileInfo>
#include <limits>

#include "platform/SafeSave.h"
#include "settings/TextLines.h"

namespace vellaro {

namespace {

struct NumberField {
    QString name;
    qint16* value;
    qint16 min;
    qint16 max;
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
        {QStringLiteral("ScanType"), &o.ScanType, 1, 5},
        {QStringLiteral("ScanSeconds"), &o.ScanSeconds, 1, 10},
        {QStringLiteral("Skin"), &o.Skin, 1, 8},
        {QStringLiteral("LatchSeconds"), &o.LatchSeconds, kLatchSecondsMin, kLatchSecondsMax},
    };
    // Only 1 shows a button; any other 16-bit value hides it and is kept as it is.
    for (int i = 1; i <= kControlButtonCount; ++i) {
        fields.append({QStringLiteral("ControlBut(%1)").arg(i), &o.ControlBut[i], anyMin, anyMax});
    }
    return fields;
}

bool parseNumber(const QByteArray& line, qint16 min, qint16 max, qint16* value) {
    bool ok = false;
    // toLongLong fails on anything but an optional sign and digits, and on 64-bit overflow.
    const qlonglong number = line.trimmed().toLongLong(&ok, 10);
    if (!ok || number < min || number > max)
        return false;
    *value = static_cast<qint16>(number);
    return true;
}

}  // namespace

OptionsReadResult parseOptionsFile(const QByteArray& bytes) {
    const QList<QByteArray> lines = splitLines(bytes);
    OptionsReadResult result;
    result.options = defaultOptions();
    Options& o = result.options;

    const QList<NumberField> fields = numberFields(o);
    for (qsizetype i = 0; i < fields.size(); ++i) {
        const NumberField& f = fields[i];
        if (i >= lines.size() || !parseNumber(lines[i], f.min, f.max, f.value)) {
            result.reset.append(f.name);
        }
    }
    for (int i = 1; i <= kWordCount; ++i) {
        const qsizetype line = fields.size() + i - 1;
        if (line < lines.size()) {
            o.LangText[i] = decodeLine(lines[line]);
        } else {
            result.reset.append(QStringLiteral("LangText(%1)").arg(i));
        }
    }
    o.CdName = o.LangText[kWordCount];
    return result;
}

QString optionsFilePath(const QString& appDir) {
    return appDir + QStringLiteral("/aobj_options.cfg");
}

OptionsReadResult readOptionsFile(const QString& appDir) {
    const QFileInfo info(optionsFilePath(appDir));
    if (!info.exists()) {
        OptionsReadResult result;
        result.options = defaultOptions();
        result.fileMissing = true;
        return result;
    }
    // Only a regular file is opened: a pipe in its place would block the program.
    QFile file(info.filePath());
    QByteArray bytes;
    if (info.isFile() && file.open(QIODevice::ReadOnly))
        bytes = file.readAll();
    return parseOptionsFile(bytes);
}

QString writeOptionsFile(const QString& appDir, const Options& options) {
    return saveFileSafely(optionsFilePath(appDir), formatOptionsFile(options),
                          QStringLiteral("The settings"));
}

}  // namespace vellaro
