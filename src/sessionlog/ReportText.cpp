#include "sessionlog/ReportText.h"

#include <QStringList>

namespace vellaro {

namespace {

QString number(double value, int decimals = 2) {
    return QString::number(value, 'f', decimals);
}

QByteArray csvField(const QString& text) {
    // A spreadsheet runs a cell that begins with one of these as a formula: a song named
    // "=HYPERLINK(...)" must stay a name.
    QByteArray utf8 = text.toUtf8();
    if (!utf8.isEmpty() && QByteArray("=+-@").contains(utf8.front()))
        utf8.prepend('\'');
    if (!utf8.contains(',') && !utf8.contains('"') && !utf8.contains('\n') && !utf8.contains('\r'))
        return utf8;
    utf8.replace("\"", "\"\"");
    return '"' + utf8 + '"';
}

class Csv {
  public:
    void row(const QStringList& fields) {
        for (qsizetype i = 0; i < fields.size(); ++i) {
            if (i)
                bytes_ += ',';
            bytes_ += csvField(fields[i]);
        }
        bytes_ += "\r\n";
    }
    void table(const QString& title, const QStringList& header) {
        if (!bytes_.isEmpty())
            bytes_ += "\r\n";
        row({title});
        row(header);
    }
    QByteArray bytes() const { return bytes_; }

  private:
    QByteArray bytes_;
};

QString stamp(const QDateTime& t) {
    return t.toString(QStringLiteral("yyyy-MM-dd HH:mm"));
}

}  // namespace

QString accessModeName(int mode) {
    switch (mode) {
        case 1:
            return QStringLiteral("Step scanning");
        case 2:
            return QStringLiteral("Timed scanning");
        case 3:
            return QStringLiteral("Touch window / mouse");
        case 4:
            return QStringLiteral("Direct");
        case 5:
            return QStringLiteral("Latch with timer");
        default:
            return QStringLiteral("Unknown mode %1").arg(mode);
    }
}

QString secondsText(double seconds) {
    return number(seconds) + QStringLiteral(" s");
}

QString durationText(double seconds) {
    const qint64 whole = qMax<qint64>(0, qRound64(seconds));
    const QChar zero = QLatin1Char('0');
    if (whole < 60)
        return QStringLiteral("%1 s").arg(whole);
    if (whole < 3600)
        return QStringLiteral("%1 min %2 s").arg(whole / 60).arg(whole % 60, 2, 10, zero);
    return QStringLiteral("%1 h %2 min").arg(whole / 3600).arg(whole / 60 % 60, 2, 10, zero);
}

QString rangeText(const Report& r) {
    const QString format = QStringLiteral("dddd d MMMM yyyy");
    return r.first == r.last ? QStringLiteral("Session Report for %1").arg(r.first.toString(format))
                             : QStringLiteral("Session Report from %1 to %2")
                                   .arg(r.first.toString(format), r.last.toString(format));
}

QString summaryText(const Report& r) {
    if (r.sessions.isEmpty())
        return QStringLiteral("No sessions were logged in these days.");
    double seconds = 0;
    int taken = 0, dropped = 0, choices = 0;
    for (const SessionSummary& s : r.sessions) {
        seconds += s.seconds;
        taken += s.pressesTaken;
        dropped += s.pressesDropped;
        choices += s.choices;
    }
    return QStringLiteral(
               "%1 sessions, %2 in all, %3 presses counted (%4 ignored), %5 choices made "
               "(playlists, buttons, answers and the ends of pauses).")
        .arg(r.sessions.size())
        .arg(durationText(seconds))
        .arg(taken)
        .arg(dropped)
        .arg(choices);
}

QString scanPeriodText(const SessionSummary& s) {
    // Only timed scanning steps by the period; in the other modes it is a setting unused.
    return s.mode == kTimedScanMode ? QString::number(s.scanSeconds) : QString();
}

QString suggestionText(const ScanSuggestion& s) {
    if (!s.made) {
        return QStringLiteral(
                   "No scan period is suggested: %1 choices of a highlighted item in timed "
                   "scanning, at least %2 are needed.")
            .arg(s.reactions)
            .arg(kFewestReactionsForASuggestion);
    }
    return QStringLiteral(
               "Suggested scan period: %1 s (set now: %2 s). From %3 choices of a "
               "highlighted item in timed scanning: mean reaction time %4 / 0.65 = %5, plus "
               "the acceptance time %6, gives %7, rounded up to whole seconds.")
        .arg(s.seconds)
        .arg(s.currentSeconds)
        .arg(s.reactions)
        .arg(secondsText(s.meanReaction), secondsText(s.meanReaction / kReactionToPeriod),
             secondsText(s.acceptSeconds), secondsText(s.exact));
}

namespace {

QString count(qsizetype n, const QString& one, const QString& many) {
    return QStringLiteral("%1 %2").arg(n).arg(n == 1 ? one : many);
}

QString pressesInWords(const Report& r) {
    const QString title = QStringLiteral("Presses per minute: ");
    if (r.sessions.isEmpty())
        return title + QStringLiteral("no sessions");
    int most = 0;
    QDateTime when;
    for (const SessionSummary& s : r.sessions)
        for (qsizetype minute = 0; minute < s.takenPerMinute.size(); ++minute)
            if (s.takenPerMinute[minute] > most) {
                most = s.takenPerMinute[minute];
                when = s.started.addSecs(60 * minute);
            }
    const QString sessions =
        count(r.sessions.size(), QStringLiteral("session"), QStringLiteral("sessions"));
    if (most == 0)
        return title + sessions + QStringLiteral(", no presses");
    return title + sessions +
           QStringLiteral(", highest %1 at %2")
               .arg(most)
               .arg(when.toString(QStringLiteral("HH:mm")));
}

QString reactionsInWords(const Report& r) {
    const QString title = QStringLiteral("Highlight to press: ");
    if (r.reactions.isEmpty())
        return title + QStringLiteral("no choices");
    return title + count(r.reactions.size(), QStringLiteral("choice"), QStringLiteral("choices")) +
           QStringLiteral(", median %1, longest %2")
               .arg(secondsText(r.medianReaction), secondsText(r.reactions.last()));
}

QString listeningInWords(const Report& r) {
    const QString title = QStringLiteral("Listening: ");
    if (r.listening.isEmpty())
        return title + QStringLiteral("nothing played");
    return title + count(r.listening.size(), QStringLiteral("entry"), QStringLiteral("entries")) +
           QStringLiteral(", longest %1 for %2 minutes")
               .arg(r.listening.first().first, number(r.listening.first().second / 60, 1));
}

}  // namespace

QStringList chartDescriptions(const Report& r) {
    return {pressesInWords(r), reactionsInWords(r),
            QStringLiteral("Scan cycles in timed scanning: ") + cyclesText(r), listeningInWords(r)};
}

QString undoWarningText(const UndoCheck& undo) {
    if (!undo.warn)
        return {};
    return QStringLiteral(
               "%1 of %2 choices of a player button in timed scanning were followed at once "
               "by Skip or Previous: the scan may be too fast.")
        .arg(undo.undone)
        .arg(undo.choices);
}

QString cyclesText(const Report& r) {
    if (r.cycles == 0)
        return QStringLiteral("No complete scan cycle in timed scanning.");
    return QStringLiteral("%1 of %2 scan cycles (%3 %) passed without a press.")
        .arg(r.cyclesWithoutPress)
        .arg(r.cycles)
        .arg(qRound(100.0 * r.cyclesWithoutPress / r.cycles));
}

QString timedScanningText(const Report& r) {
    return QStringLiteral("Timed scanning. ") + suggestionText(r.suggestion) + QLatin1Char(' ') +
           cyclesText(r);
}

QString privacyText(const QString& logFolder) {
    return QStringLiteral(
               "What is recorded: for each play session, when it started and ended, the "
               "playlist, the access mode and its times, each switch press (which switch, how "
               "long it was held, whether it counted, what was highlighted and what it did), "
               "each song or movie played and for how long, and each spoken word. Names of "
               "playlists and songs only: no other files, nothing about the person. Where: "
               "one file a day in %1, on this computer only; nothing is sent anywhere. Days "
               "older than a year are removed.")
        .arg(logFolder);
}

QStringList sessionTableHeader() {
    return {QStringLiteral("Started"),       QStringLiteral("Length"),
            QStringLiteral("Seconds"),       QStringLiteral("Playlists"),
            QStringLiteral("Access mode"),   QStringLiteral("Scan period (s)"),
            QStringLiteral("Presses taken"), QStringLiteral("Presses dropped"),
            QStringLiteral("Choices made")};
}

QStringList sessionTableRow(const SessionSummary& s) {
    return {stamp(s.started),
            durationText(s.seconds),
            QString::number(qRound64(s.seconds)),
            s.playlists.join(QStringLiteral("; ")),
            accessModeName(s.mode),
            scanPeriodText(s),
            QString::number(s.pressesTaken),
            QString::number(s.pressesDropped),
            QString::number(s.choices)};
}

QByteArray reportCsv(const Report& r) {
    Csv csv;
    csv.table(QStringLiteral("Vellaro session report"),
              {QStringLiteral("From"), QStringLiteral("To")});
    csv.row({r.first.toString(Qt::ISODate), r.last.toString(Qt::ISODate)});

    csv.table(QStringLiteral("Sessions"), sessionTableHeader());
    for (const SessionSummary& s : r.sessions)
        csv.row(sessionTableRow(s));

    csv.table(QStringLiteral("Presses per minute"),
              {QStringLiteral("Session started"), QStringLiteral("Minute"),
               QStringLiteral("Presses taken"), QStringLiteral("Presses dropped")});
    for (const SessionSummary& s : r.sessions)
        for (qsizetype m = 0; m < s.takenPerMinute.size(); ++m)
            csv.row({stamp(s.started), QString::number(m + 1), QString::number(s.takenPerMinute[m]),
                     QString::number(s.droppedPerMinute[m])});

    csv.table(QStringLiteral("Reaction time"),
              {QStringLiteral("From (s)"), QStringLiteral("To (s)"),
               QStringLiteral("Choices of a highlighted item")});
    for (int i = 0; i < kReactionBins; ++i) {
        const bool open = i == kReactionBins - 1;
        csv.row({number(i * kReactionBinSeconds),
                 open ? QString() : number((i + 1) * kReactionBinSeconds),
                 QString::number(r.histogram.value(i))});
    }
    csv.row({QStringLiteral("Median (s)"), number(r.medianReaction, 3),
             QString::number(r.reactions.size())});

    csv.table(QStringLiteral("Scan cycles in timed scanning"),
              {QStringLiteral("Cycles"), QStringLiteral("Without a press")});
    csv.row({QString::number(r.cycles), QString::number(r.cyclesWithoutPress)});

    csv.table(QStringLiteral("Listening"),
              {QStringLiteral("Entry"), QStringLiteral("Seconds"), QStringLiteral("Time")});
    for (const auto& [name, seconds] : r.listening)
        csv.row({name, QString::number(qRound64(seconds)), durationText(seconds)});

    const ScanSuggestion& s = r.suggestion;
    csv.table(
        QStringLiteral("Scan period for timed scanning"),
        {QStringLiteral("Choices of a highlighted item"), QStringLiteral("Mean reaction (s)"),
         QStringLiteral("Acceptance time (s)"), QStringLiteral("Mean / 0.65 + acceptance (s)"),
         QStringLiteral("Suggested (s)"), QStringLiteral("Set now (s)")});
    csv.row({QString::number(s.reactions), s.made ? number(s.meanReaction, 3) : QString(),
             number(s.acceptSeconds, 3), s.made ? number(s.exact, 3) : QString(),
             s.made ? QString::number(s.seconds) : QString(), QString::number(s.currentSeconds)});

    csv.table(QStringLiteral("Undo after a choice in timed scanning"),
              {QStringLiteral("Choices of a player button"),
               QStringLiteral("Followed at once by Skip or Previous"), QStringLiteral("Warning")});
    csv.row({QString::number(r.undo.choices), QString::number(r.undo.undone),
             r.undo.warn ? QStringLiteral("yes") : QStringLiteral("no")});
    return csv.bytes();
}

}  // namespace vellaro
