#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

namespace vellaro::test {

// A file's bytes; a marker that no test writes when the file cannot be read.
inline QByteArray fileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

// Writes a file the test needs; a test that cannot set up its files ends at once.
inline void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

}  // namespace vellaro::test
