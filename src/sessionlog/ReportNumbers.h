#pragma once

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include "sessionlog/LogReader.h"

namespace vellaro {

// The access mode whose scan steps by the scan period.
inline constexpr int kTimedScanMode = 2;

// The reaction-time histogram: bins of a quarter second from 0 to 5 s, then one for longer.
inline constexpr double kReactionBinSeconds = 0.25;
inline constexpr int kReactionBins = 21;
// The scan-period rule: the mean reaction time divided by 0.65, plus the acceptance time.
inline constexpr double kReactionToPeriod = 0.65;
inline constexpr int kFewestReactionsForASuggestion = 10;
// The periods the Settings screen offers, in whole seconds.
inline constexpr int kShortestScanSeconds = 1;
inline constexpr int kLongestScanSeconds = 10;
// An undo: Skip or Previous chosen next, within this time of a choice.
inline constexpr double kUndoWithinSeconds = 10;
inline constexpr int kFewestChoicesForTheUndoWarning = 4;

struct SessionSummary {
    QDateTime started;
    double seconds = 0;
    QStringList playlists;
    int mode = 0;
    int scanSeconds = 0;
    int pressesTaken = 0;
    int pressesDropped = 0;
    int choices = 0;
    // Minute by minute from the start: presses the switch handling took, and those it dropped.
    QList<int> takenPerMinute;
    QList<int> droppedPerMinute;
};

struct ScanSuggestion {
    bool made = false;
    int reactions = 0;         // reaction times from timed scanning
    double meanReaction = 0;   // seconds
    double acceptSeconds = 0;  // the longest acceptance time of those sessions
    double exact = 0;          // mean / 0.65 + acceptance
    int seconds = 0;           // what to set: whole seconds, 1..10, never under the acceptance
    int currentSeconds = 0;    // the period of the last timed session
};

struct UndoCheck {
    int choices = 0;  // choices on the player in timed scanning
    int undone = 0;   // of them, followed at once by Skip or Previous
    bool warn = false;
};

struct Report {
    QDate first;
    QDate last;
    QList<SessionSummary> sessions;
    // Seconds from the highlight's arrival to the press that chose it, smallest first.
    QList<double> reactions;
    double medianReaction = 0;  // 0 while there are none
    QList<int> histogram;       // kReactionBins counts
    int cycles = 0;             // complete scan cycles in timed scanning
    int cyclesWithoutPress = 0;
    // Seconds played per entry, longest first.
    QList<QPair<QString, double>> listening;
    ScanSuggestion suggestion;
    UndoCheck undo;
};

// The numbers of the report for the sessions of the days `first` to `last`.
Report buildReport(const QList<LoggedSession>& sessions, const QDate& first, const QDate& last);

double median(QList<double> values);

}  // namespace vellaro
