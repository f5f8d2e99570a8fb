#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "sessionlog/ReportNumbers.h"

namespace vellaro {

// The words of the report, the same on screen, in the PDF and in the CSV.
QString accessModeName(int mode);
QString secondsText(double seconds);
// A length of time in whole seconds as a reader takes it: "13 s", "3 min 05 s", "1 h 02 min".
QString durationText(double seconds);
// The report's title: its day, or its first and last day.
QString rangeText(const Report& r);
// The sessions, their length, the presses and the choices, each saying what it counts.
QString summaryText(const Report& r);
// The scan period of a session in timed scanning, "" in the modes that do not scan by time.
QString scanPeriodText(const SessionSummary& s);
// The table of sessions, as the CSV and the PDF give it.
QStringList sessionTableHeader();
QStringList sessionTableRow(const SessionSummary& s);
// The suggested scan period and how it was reached, or why there is none.
QString suggestionText(const ScanSuggestion& s);
// The undo warning; "" while no more than a quarter of the choices were undone.
QString undoWarningText(const UndoCheck& undo);
QString cyclesText(const Report& r);
// The suggestion and the scan cycles, under one heading.
QString timedScanningText(const Report& r);
// What each of the four charts shows, in words, for a screen reader: the presses per minute,
// highlight to press, scan cycles and listening, in that order.
QStringList chartDescriptions(const Report& r);
// What the log records and where, for the report's screen and the PDF.
QString privacyText(const QString& logFolder);

// The report's numbers as CSV (comma-separated, CR LF, UTF-8), one table after another, each
// with a title row and a header row, for a spreadsheet.
QByteArray reportCsv(const Report& r);

}  // namespace vellaro
