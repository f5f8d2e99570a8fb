#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace vellaro {

// The lines of a text file without their line ends. CR LF, LF and a lone CR each end a line, so
// a file saved with any of the three line ends reads the same; a last line without a line end
// still counts, and nothing follows the final line end.
QList<QByteArray> splitLines(const QByteArray& bytes);

// One line as text: UTF-8 when the bytes are valid UTF-8, otherwise Windows-1252, the code page
// that files from the old program are in.
QString decodeLine(const QByteArray& line);

}  // namespace vellaro
