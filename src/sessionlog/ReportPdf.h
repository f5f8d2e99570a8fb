#pragma once

#include <QByteArray>
#include <QString>

namespace vellaro {

struct Report;

// The report as a PDF on A4 landscape: its texts as text (to select, search and read aloud), its
// charts as lines and shapes, and the table of sessions that the CSV has. The file's bytes.
QByteArray reportPdf(const Report& report, const QString& privacy);

}  // namespace vellaro
