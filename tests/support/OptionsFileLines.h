#pragma once

#include <QByteArray>
#include <QList>

#include "settings/Options.h"
#include "settings/OptionsFile.h"

namespace vellaro::test {

// A settings file as its lines without their CR LF ends, and back.
inline QList<QByteArray> fileLines(const QByteArray& file) {
    QList<QByteArray> lines = file.split('\n');
    lines.removeLast();
    for (QByteArray& l : lines)
        l.chop(1);
    return lines;
}
inline QByteArray joinFileLines(const QList<QByteArray>& lines) {
    QByteArray out;
    for (const QByteArray& l : lines)
        out += l + "\r\n";
    return out;
}

// The file of these settings with one line, counted from 1, in place of its own.
inline QByteArray optionsFileWithLine(const Options& o, int lineNumber, const QByteArray& content) {
    QList<QByteArray> lines = fileLines(formatOptionsFile(o));
    lines[lineNumber - 1] = content;
    return joinFileLines(lines);
}

}  // namespace vellaro::test
