// The report's numbers: a fixture week of logs (a timed-scanning day and a step-scanning day
// whose session was cut off) and tables of the rules behind the histogram, the suggested scan
// period, the undo warning and the scan cycles.
#include <QtTest>
#include <algorithm>

#include "sessionlog/LogReader.h"
#include "sessionlog/ReportNumbers.h"
#include "sessionlog/ReportText.h"

using namespace vellaro;

namespace {

const QString kFixture = QStringLiteral(VELLARO_TEST_DATA "/logs");

struct Choice {
    double t;
    const char* what;
};

LoggedSession sessionInMode(int mode, int acceptMs = 0) {
    LoggedSession s;
    s.settings.mode = static_cast<qint16>(mode);
    s.settings.scanSeconds = 3;
    s.settings.acceptMs = acceptMs;
    return s;
}

// Each reaction a choice of its own, 20 s apart: a highlight, the press after `reaction`, the
// choice it ran.
LoggedSession withReactions(LoggedSession s, const QList<double>& reactions) {
    for (qsizetype i = 0; i < reactions.size(); ++i) {
        const double arrival = 20.0 * double(i);
        s.highlights.append({arrival, "player", 3, "Replay"});
        s.presses.append({arrival + reactions[i], "select", 0.1, true, "player", "Replay"});
        s.choices.append({arrival + reactions[i] + 0.01, "player", "Replay"});
    }
    return s;
}

LoggedSession withChoices(LoggedSession s, const QList<Choice>& choices) {
    for (const Choice& c : choices)
        s.choices.append({c.t, "player", c.what});
    return s;
}

Report reportOf(const QList<LoggedSession>& sessions) {
    return buildReport(sessions, QDate(2026, 3, 1), QDate(2026, 3, 7));
}

}  // namespace

Q_DECLARE_METATYPE(QList<Choice>)

class ReportNumbersTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void aFixtureWeek() {
        const Report r =
            buildReport(readSessionLogs(kFixture, QDate(2026, 3, 1), QDate(2026, 3, 7)),
                        QDate(2026, 3, 1), QDate(2026, 3, 7));
        QCOMPARE(r.sessions.size(), 2);
        const SessionSummary& timed = r.sessions[0];
        QCOMPARE(timed.started.toString(Qt::ISODate), QStringLiteral("2026-03-02T09:30:00+01:00"));
        QCOMPARE(timed.playlists, QStringList{"Favourites"});
        QCOMPARE(timed.takenPerMinute, (QList<int>{7, 4, 0}));
        QCOMPARE(timed.droppedPerMinute, (QList<int>{1, 0, 0}));
        QCOMPARE(r.sessions[1].takenPerMinute, (QList<int>{2, 2}));
        QCOMPARE(r.sessions[1].seconds, 80.0);

        // The picker's choice counts as well as the player's; the step day's two too.
        QCOMPARE(r.reactions,
                 (QList<double>{0.3, 0.5, 0.6, 0.7, 0.8, 0.9, 1.0, 1.2, 1.4, 1.6, 1.9, 2.0, 5.5}));
        QCOMPARE(r.medianReaction, 1.0);
        QList<int> bins(kReactionBins, 0);
        for (const auto& [bin, count] :
             {std::pair{1, 1}, {2, 3}, {3, 2}, {4, 2}, {5, 1}, {6, 1}, {7, 1}, {8, 1}, {20, 1}})
            bins[bin] = count;
        QCOMPARE(r.histogram, bins);

        // The picker's one complete cycle had no press; of the player's eight, only the one
        // with a dropped press had none.
        QCOMPARE(r.cycles, 9);
        QCOMPARE(r.cyclesWithoutPress, 2);

        // The cut-off session's last entry played until its last line.
        QCOMPARE(r.listening.size(), 2);
        QCOMPARE(r.listening[0].first, QStringLiteral("big_top.mp3"));
        QCOMPARE(qRound(r.listening[0].second * 1000), 169900);
        QCOMPARE(qRound(r.listening[1].second * 1000), 33030);

        // Eleven timed reactions, mean 0.991 s: 0.991 / 0.65 + 0.2 s = 1.72 s, so 2 s.
        QVERIFY(r.suggestion.made);
        QCOMPARE(r.suggestion.reactions, 11);
        QCOMPARE(qRound(r.suggestion.meanReaction * 1000), 991);
        QCOMPARE(r.suggestion.acceptSeconds, 0.2);
        QCOMPARE(r.suggestion.seconds, 2);
        QCOMPARE(r.suggestion.currentSeconds, 3);

        // Ten choices on the player; five followed within 10 s by Skip or Previous (one of
        // them 10.21 s later is not).
        QCOMPARE(r.undo.choices, 10);
        QCOMPARE(r.undo.undone, 5);
        QVERIFY(r.undo.warn);

        // The charts in words, for a carer who cannot see them.
        QCOMPARE(chartDescriptions(r),
                 (QStringList{"Presses per minute: 2 sessions, highest 7 at 09:30",
                              "Highlight to press: 13 choices, median 1.00 s, longest 5.50 s",
                              "Scan cycles in timed scanning: 2 of 9 scan cycles (22 %) passed "
                              "without a press.",
                              "Listening: 2 entries, longest big_top.mp3 for 2.8 minutes"}));
    }

    void theCsvHoldsEveryTable() {
        QList<LoggedSession> sessions =
            readSessionLogs(kFixture, QDate(2026, 3, 1), QDate(2026, 3, 7));
        sessions[1].playlists = QStringList{"Tom, \"Anna\""};
        const QList<QByteArray> rows = reportCsv(reportOf(sessions)).split('\n');
        for (const QByteArray& row : {
                 QByteArray("From,To\r"),
                 QByteArray("2026-03-01,2026-03-07\r"),
                 QByteArray("Started,Length,Seconds,Playlists,Access mode,Scan period (s),"
                            "Presses taken,Presses dropped,Choices made\r"),
                 QByteArray(
                     "2026-03-02 09:30,2 min 07 s,127,Favourites,Timed scanning,3,11,1,11\r"),
                 // Step scanning does not step by the period: it has none.
                 QByteArray(
                     "2026-03-04 16:00,1 min 20 s,80,\"Tom, \"\"Anna\"\"\",Step scanning,,4,0,"
                     "2\r"),
                 QByteArray("2026-03-02 09:30,1,7,1\r"),
                 QByteArray("0.25,0.50,1\r"),
                 QByteArray("5.00,,1\r"),
                 QByteArray("Median (s),1.000,13\r"),
                 QByteArray("9,2\r"),
                 QByteArray("big_top.mp3,170,2 min 50 s\r"),
                 QByteArray("11,0.991,0.200,1.724,2,3\r"),
                 QByteArray("10,5,yes\r"),
             })
            QVERIFY2(rows.contains(row), row.constData());
    }

    // A name a spreadsheet would run as a formula gets an apostrophe before it.
    void theCsvKeepsFormulasOut_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("cell");
        QTest::newRow("=") << "=HYPERLINK(\"http://x\")"
                           << QByteArray("\"'=HYPERLINK(\"\"http://x\"\")\"");
        QTest::newRow("= with a pipe") << "=cmd|' /C calc'!A0" << QByteArray("'=cmd|' /C calc'!A0");
        QTest::newRow("+") << "+1 song" << QByteArray("'+1 song");
        QTest::newRow("-") << "-2.mp3" << QByteArray("'-2.mp3");
        QTest::newRow("@") << "@SUM(A1)" << QByteArray("'@SUM(A1)");
        QTest::newRow("one inside") << "a=b+c.mp3" << QByteArray("a=b+c.mp3");
        QTest::newRow("a comma too") << "=1,2" << QByteArray("\"'=1,2\"");
    }
    void theCsvKeepsFormulasOut() {
        QFETCH(QString, name);
        QFETCH(QByteArray, cell);
        LoggedSession s = sessionInMode(1);
        s.entries.append({0, name, "song", 30});
        s.playlists = {name};
        const QList<QByteArray> rows = reportCsv(reportOf({s})).split('\n');
        QVERIFY2(rows.contains(cell + ",30,30 s\r"), cell.constData());
        QVERIFY2(std::any_of(rows.begin(), rows.end(),
                             [&](const QByteArray& row) { return row.contains("," + cell + ","); }),
                 "the playlists' cell");
    }

    void durations_data() {
        QTest::addColumn<double>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("under a second") << 0.4 << "0 s";
        QTest::newRow("seconds") << 12.6 << "13 s";
        QTest::newRow("a minute") << 59.6 << "1 min 00 s";
        QTest::newRow("minutes") << 187.0 << "3 min 07 s";
        QTest::newRow("an hour") << 3725.0 << "1 h 02 min";
    }
    void durations() {
        QFETCH(double, seconds);
        QFETCH(QString, text);
        QCOMPARE(durationText(seconds), text);
    }

    // Choices are counted four ways; each figure says which.
    void eachCountOfChoicesSaysWhatItCounts() {
        const Report r =
            buildReport(readSessionLogs(kFixture, QDate(2026, 3, 1), QDate(2026, 3, 7)),
                        QDate(2026, 3, 1), QDate(2026, 3, 7));
        QVERIFY2(summaryText(r).contains("13 choices made (playlists, buttons, answers"),
                 qPrintable(summaryText(r)));
        QVERIFY(suggestionText(r.suggestion).contains("From 11 choices of a highlighted item"));
        QVERIFY(undoWarningText(r.undo).startsWith("5 of 10 choices of a player button"));
        QVERIFY(summaryText(r).contains("3 min 27 s in all"));
    }

    void aDayWithoutTimedScanning() {
        const QDate day(2026, 3, 4);
        const Report r = buildReport(readSessionLogs(kFixture, day, day), day, day);
        QCOMPARE(r.sessions.size(), 1);
        QCOMPARE(r.medianReaction, 3.75);
        QVERIFY(!r.suggestion.made);
        QCOMPARE(r.suggestion.reactions, 0);
        QCOMPARE(r.cycles, 0);
        QCOMPARE(r.undo.choices, 0);
        QVERIFY(!r.undo.warn);
        QVERIFY(undoWarningText(r.undo).isEmpty());
    }

    void chartsInWordsForDaysWithoutSessions() {
        const QDate day(2025, 1, 1);
        QCOMPARE(chartDescriptions(buildReport(readSessionLogs(kFixture, day, day), day, day)),
                 (QStringList{"Presses per minute: no sessions", "Highlight to press: no choices",
                              "Scan cycles in timed scanning: No complete scan cycle in timed "
                              "scanning.",
                              "Listening: nothing played"}));
    }

    void histogramEdges() {
        const Report r =
            reportOf({withReactions(sessionInMode(1), {0.249, 0.25, 0.5, 4.999, 5.0, 12})});
        QList<int> bins(kReactionBins, 0);
        bins[0] = 1;
        bins[1] = 1;
        bins[2] = 1;
        bins[19] = 1;
        bins[20] = 2;
        QCOMPARE(r.histogram, bins);
        QCOMPARE(r.medianReaction, (0.5 + 4.999) / 2);
    }

    void theSuggestedScanPeriod_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QList<double>>("reactions");
        QTest::addColumn<int>("acceptMs");
        QTest::addColumn<int>("seconds");  // 0: none suggested
        const QList<double> tenOfOne(10, 1.0);
        QTest::newRow("ten reactions of a second") << 2 << tenOfOne << 0 << 2;
        QTest::newRow("nine are too few") << 2 << QList<double>(9, 1.0) << 0 << 0;
        QTest::newRow("a whole second stays whole") << 2 << QList<double>(10, 1.3) << 0 << 2;
        QTest::newRow("quick presses get the shortest period")
            << 2 << QList<double>(10, 0.2) << 0 << 1;
        QTest::newRow("the acceptance time is added") << 2 << tenOfOne << 1500 << 4;
        QTest::newRow("never under the acceptance time")
            << 2 << QList<double>(10, 0.0) << 3000 << 3;
        QTest::newRow("slow reactions stop at the longest period")
            << 2 << QList<double>(10, 8.0) << 0 << 10;
        QList<double> mixed(9, 0.5);
        mixed.append(5.5);
        QTest::newRow("the mean, not the median") << 2 << mixed << 0 << 2;
        QTest::newRow("step scanning suggests nothing") << 1 << tenOfOne << 0 << 0;
    }
    void theSuggestedScanPeriod() {
        QFETCH(int, mode);
        QFETCH(QList<double>, reactions);
        QFETCH(int, acceptMs);
        QFETCH(int, seconds);
        const Report r = reportOf({withReactions(sessionInMode(mode, acceptMs), reactions)});
        QCOMPARE(r.suggestion.made, seconds != 0);
        if (seconds) {
            QCOMPARE(r.suggestion.seconds, seconds);
            QVERIFY(r.suggestion.seconds >= acceptMs / 1000.0);
            QVERIFY(suggestionText(r.suggestion)
                        .startsWith(QStringLiteral("Suggested scan period: %1 s").arg(seconds)));
        }
    }

    void theUndoWarning_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QList<Choice>>("choices");
        QTest::addColumn<int>("undone");
        QTest::addColumn<bool>("warn");
        // Twelve choices 30 s apart; `undoAt` of them followed 5 s later by Previous.
        const auto twelveWith = [](QList<int> undoAt) {
            QList<Choice> out;
            for (int i = 0; i < 12; ++i) {
                out.append({30.0 * i, "Pause"});
                if (undoAt.contains(i))
                    out.append({30.0 * i + 5, "Previous"});
            }
            return out;
        };
        // A choice and its undo are both choices: 3 of 15 and 4 of 16 are not more than a
        // quarter, 5 of 17 is.
        QTest::newRow("a quarter does not warn") << 2 << twelveWith({0, 1, 2, 3}) << 4 << false;
        QTest::newRow("more than a quarter warns") << 2 << twelveWith({0, 1, 2, 3, 4}) << 5 << true;
        QTest::newRow("Skip undoes, and so does Skip after Skip")
            << 2 << QList<Choice>{{0, "Replay"}, {3, "Skip"}, {6, "Skip"}, {40, "Pause"}} << 2
            << true;
        QTest::newRow("within ten seconds, not after")
            << 2 << QList<Choice>{{0, "Replay"}, {10, "Previous"}, {20.001, "Skip"}, {40, "Pause"}}
            << 1 << false;
        QTest::newRow("three choices are too few to warn")
            << 2 << QList<Choice>{{0, "Replay"}, {3, "Skip"}, {6, "Previous"}} << 2 << false;
        QTest::newRow("step scanning is not checked")
            << 1 << QList<Choice>{{0, "Replay"}, {3, "Skip"}, {6, "Skip"}, {9, "Skip"}} << 0
            << false;
    }
    void theUndoWarning() {
        QFETCH(int, mode);
        QFETCH(QList<Choice>, choices);
        QFETCH(int, undone);
        QFETCH(bool, warn);
        LoggedSession s = withChoices(sessionInMode(mode), choices);
        // The picker's choices are not the player's.
        s.choices.prepend({-1, "picker", "Favourites"});
        const Report r = reportOf({s});
        QCOMPARE(r.undo.undone, undone);
        QCOMPARE(r.undo.warn, warn);
        QCOMPARE(undoWarningText(r.undo).isEmpty(), !warn);
    }

    void scanCycles_data() {
        QTest::addColumn<QList<int>>("positions");   // one step a second from t = 0
        QTest::addColumn<QList<double>>("presses");  // taken; negative: dropped at -t
        QTest::addColumn<int>("cycles");
        QTest::addColumn<int>("withoutPress");
        QTest::newRow("only Exit shown: each step a cycle")
            << QList<int>{7, 7, 7, 7} << QList<double>{1.5} << 3 << 2;
        QTest::newRow("a dropped press is no press")
            << QList<int>{1, 2, 1, 2, 1} << QList<double>{-0.5, 2.5} << 2 << 1;
        QTest::newRow("the cycle still running is left out")
            << QList<int>{2, 4, 7, 2, 4} << QList<double>{} << 1 << 1;
        QTest::newRow("a press at a cycle's first step belongs to it")
            << QList<int>{2, 4, 2, 4, 2} << QList<double>{2.0} << 2 << 1;
    }
    void scanCycles() {
        QFETCH(QList<int>, positions);
        QFETCH(QList<double>, presses);
        QFETCH(int, cycles);
        QFETCH(int, withoutPress);
        LoggedSession s = sessionInMode(2);
        for (qsizetype i = 0; i < positions.size(); ++i)
            s.highlights.append({double(i), "player", positions[i], loggedButtonNameOf(i)});
        for (double p : presses)
            s.presses.append({qAbs(p), "select", 0.1, p >= 0, {}, {}});
        const Report r = reportOf({s});
        QCOMPARE(r.cycles, cycles);
        QCOMPARE(r.cyclesWithoutPress, withoutPress);
    }

  private:
    static QString loggedButtonNameOf(qsizetype i) { return QString::number(i); }
};

QTEST_MAIN(ReportNumbersTest)
#include "test_report_numbers.moc"
