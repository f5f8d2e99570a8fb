#include "sessionlog/ReportNumbers.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "sessionlog/LogLine.h"

namespace vellaro {

namespace {

bool choosingSwitch(const LoggedPress& p) {
    // The select switch chooses in every mode; a pointer press chooses on a touch screen. The
    // tab switch only moves the highlight.
    return p.taken && (p.which == QLatin1String("select") || p.which == QLatin1String("mouse"));
}

SessionSummary summarise(const LoggedSession& s) {
    SessionSummary out;
    out.started = s.started;
    out.seconds = s.seconds();
    out.playlists = s.playlists;
    out.mode = s.settings.mode;
    out.scanSeconds = s.settings.scanSeconds;
    out.choices = int(s.choices.size());
    const int minutes = qMax(1, int(std::ceil(out.seconds / 60)));
    out.takenPerMinute.fill(0, minutes);
    out.droppedPerMinute.fill(0, minutes);
    for (const LoggedPress& p : s.presses) {
        const int minute = std::clamp(int((p.t - s.t0) / 60), 0, minutes - 1);
        if (p.taken) {
            ++out.pressesTaken;
            ++out.takenPerMinute[minute];
        } else {
            ++out.pressesDropped;
            ++out.droppedPerMinute[minute];
        }
    }
    return out;
}

// Each choice of a highlighted item: from the highlight's arrival on it to the press that
// chose it. Choices without a highlight (a click in the direct mode) have none. The log's
// lines come in time order, so one pass over each list does.
QList<double> reactionTimes(const LoggedSession& s) {
    QList<double> out;
    std::map<QString, const LoggedHighlight*> arrivals;  // the latest on each screen
    const LoggedPress* press = nullptr;                  // the latest that could choose
    auto h = s.highlights.begin();
    auto p = s.presses.begin();
    for (const LoggedChoice& c : s.choices) {
        for (; h != s.highlights.end() && h->t <= c.t; ++h)
            arrivals[h->where] = &*h;
        for (; p != s.presses.end() && p->t <= c.t; ++p)
            if (choosingSwitch(*p))
                press = &*p;
        const auto arrival = arrivals.find(c.where);
        if (arrival == arrivals.end() || arrival->second->what != c.what || !press ||
            press->t < arrival->second->t)
            continue;
        // To the millisecond, as the log writes its stamps, so a bin's edge stays where it is.
        out.append(std::round((press->t - arrival->second->t) * 1000) / 1000);
    }
    return out;
}

// Complete cycles of each scanned screen: a cycle begins where the highlight comes back to
// the same or an earlier place of the scan order, and it had a press when any switch was taken
// before the next one began. The cycle still running at the end is left out.
void countCycles(const LoggedSession& s, int& cycles, int& withoutPress) {
    std::map<QString, QList<double>> startsByScreen;
    std::map<QString, int> lastPosition;
    for (const LoggedHighlight& h : s.highlights) {
        auto last = lastPosition.find(h.where);
        if (last == lastPosition.end() || h.position <= last->second)
            startsByScreen[h.where].append(h.t);
        lastPosition[h.where] = h.position;
    }
    QList<double> taken;
    for (const LoggedPress& p : s.presses)
        if (p.taken)
            taken.append(p.t);
    for (const auto& [screen, starts] : startsByScreen) {
        for (qsizetype i = 0; i + 1 < starts.size(); ++i) {
            ++cycles;
            const auto first = std::lower_bound(taken.begin(), taken.end(), starts[i]);
            if (first == taken.end() || *first >= starts[i + 1])
                ++withoutPress;
        }
    }
}

void checkUndo(const LoggedSession& s, UndoCheck& undo) {
    const QString player = QStringLiteral("player");
    QList<const LoggedChoice*> choices;
    for (const LoggedChoice& c : s.choices)
        if (c.where == player)
            choices.append(&c);
    for (qsizetype i = 0; i < choices.size(); ++i) {
        ++undo.choices;
        if (i + 1 == choices.size())
            continue;
        const LoggedChoice& next = *choices[i + 1];
        const bool undoing = next.what == loggedButtonName(2) || next.what == loggedButtonName(4);
        if (undoing && next.t - choices[i]->t <= kUndoWithinSeconds)
            ++undo.undone;
    }
}

ScanSuggestion suggest(const QList<double>& timedReactions, double acceptSeconds,
                       int currentSeconds) {
    ScanSuggestion out;
    out.reactions = int(timedReactions.size());
    out.acceptSeconds = acceptSeconds;
    out.currentSeconds = currentSeconds;
    if (out.reactions < kFewestReactionsForASuggestion)
        return out;
    double sum = 0;
    for (double r : timedReactions)
        sum += r;
    out.meanReaction = sum / out.reactions;
    out.exact = out.meanReaction / kReactionToPeriod + acceptSeconds;
    // Rounded up to what the Settings screen offers; the small allowance keeps a value that
    // is whole up to rounding (3.0000001) from becoming the next second.
    const int whole = int(std::ceil(out.exact - 1e-6));
    const int floor = qMax(kShortestScanSeconds, int(std::ceil(acceptSeconds - 1e-6)));
    out.seconds = std::clamp(qMax(whole, floor), kShortestScanSeconds, kLongestScanSeconds);
    out.made = true;
    return out;
}

}  // namespace

double median(QList<double> values) {
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    const qsizetype n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

Report buildReport(const QList<LoggedSession>& sessions, const QDate& first, const QDate& last) {
    Report r;
    r.first = first;
    r.last = last;
    r.histogram.fill(0, kReactionBins);
    QList<double> timedReactions;
    double acceptSeconds = 0;
    int currentSeconds = 0;
    std::map<QString, double> listening;
    for (const LoggedSession& s : sessions) {
        r.sessions.append(summarise(s));
        const QList<double> reactions = reactionTimes(s);
        r.reactions.append(reactions);
        for (const LoggedEntry& e : s.entries)
            listening[e.name] += e.played;
        if (s.settings.mode != kTimedScanMode)
            continue;
        timedReactions.append(reactions);
        acceptSeconds = qMax(acceptSeconds, s.settings.acceptMs / 1000.0);
        currentSeconds = s.settings.scanSeconds;
        countCycles(s, r.cycles, r.cyclesWithoutPress);
        checkUndo(s, r.undo);
    }
    std::sort(r.reactions.begin(), r.reactions.end());
    r.medianReaction = median(r.reactions);
    const int binMs = int(kReactionBinSeconds * 1000);
    for (double reaction : r.reactions)
        ++r.histogram[qMin(kReactionBins - 1, int(std::lround(reaction * 1000)) / binMs)];
    for (const auto& [name, seconds] : listening)
        r.listening.append({name, seconds});
    std::stable_sort(r.listening.begin(), r.listening.end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });
    r.suggestion = suggest(timedReactions, acceptSeconds, currentSeconds);
    r.undo.warn =
        r.undo.choices >= kFewestChoicesForTheUndoWarning && r.undo.undone * 4 > r.undo.choices;
    return r;
}

}  // namespace vellaro
