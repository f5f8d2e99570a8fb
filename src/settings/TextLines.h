#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

class QIODevice;

namespace vellaro {

// Reads a text file one line at a time, holding no more than one line and one block of the
// file, so a file far longer than its format allows costs no more memory than a good one. CR LF,
// LF and a lone CR each end a line, so a file saved with any of the three line ends reads the
// same; a last line without a line end still counts, and nothing follows the final line end.
class LineReader {
  public:
    // A line longer than `maxLineBytes` is cut to that many bytes and the rest is passed over.
    explicit LineReader(QIODevice& device, qsizetype maxLineBytes = -1);

    // The next line without its line end; false at the end of the file.
    bool next(QByteArray* line);
    // The line last returned was longer than the limit.
    bool lineWasCut() const { return cut_; }

  private:
    // Makes a byte available at pos_; false at the end of the file.
    bool fill();

    QIODevice& device_;
    qsizetype maxLineBytes_;
    QByteArray block_;
    qsizetype pos_ = 0;
    bool afterCr_ = false;  // the last line ended with a CR, which an LF may follow
    bool cut_ = false;
};

// Every line of the bytes, as LineReader reads them.
QList<QByteArray> splitLines(const QByteArray& bytes);

// One line as text: UTF-8 when the bytes are valid UTF-8, otherwise Windows-1252, the code page
// that files from the old program are in.
QString decodeLine(const QByteArray& line);

}  // namespace vellaro
