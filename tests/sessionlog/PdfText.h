#pragma once

#include <QByteArray>
#include <QString>

namespace vellaro::test {

// The text that a PDF written by Qt draws, read back through its fonts' Unicode maps: each
// line of text as drawn, one line after another. Enough to find a phrase, not a general reader.
QString pdfText(const QByteArray& pdf);
// The page count the PDF's page tree gives.
int pdfPageCount(const QByteArray& pdf);

}  // namespace vellaro::test
