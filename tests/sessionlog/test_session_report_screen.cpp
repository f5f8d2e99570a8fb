// The Session Report screen over the fixture logs: what it draws for a week and a day, the
// PDF and CSV it saves, clearing the log and its setting. With VELLARO_SCREENSHOT set, the
// week is also saved there as a picture for looking at.
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QDateEdit>
#include <QDir>
#include <QHorizontalBarSeries>
#include <QLabel>
#include <QLayout>
#include <QLineSeries>
#include <QPieSeries>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QValueAxis>
#include <QtTest>
#include <memory>
#include <optional>

#include "Fakes.h"
#include "FileBytes.h"
#include "FileSizeLimit.h"
#include "PdfText.h"
#include "platform/FileChooser.h"
#include "sessionlog/LogFiles.h"
#include "sessionlog/ReportCharts.h"
#include "sessionlog/ReportNumbers.h"
#include "sessionlog/ReportPdf.h"
#include "sessionlog/ReportSeams.h"
#include "sessionlog/ReportText.h"
#include "sessionlog/ReportView.h"
#include "sessionlog/SessionReportScreen.h"

using namespace vellaro;
using namespace vellaro::test;

namespace {

// Answers every save dialog with `answer` and records the places offered.
class FakeChooser final : public FileChooser {
  public:
    QStringList chooseFiles(const QString&, const QString&) override { return {}; }
    QString chooseFolder(const QString&) override { return {}; }
    SaveChoice chooseSaveFile(const QString&, const QString& suggested, const QString&) override {
        suggestions.append(suggested);
        return {answer, {}};
    }
    QString answer;
    QStringList suggestions;
};

class FakeLogSwitch final : public SessionLogSwitch {
  public:
    explicit FakeLogSwitch(QString folder) : folder_(std::move(folder)) {}
    bool logEnabled() const override { return enabled; }
    void setLogEnabled(bool on) override { enabled = on; }
    QString clearLog() override { return clearLogs(folder_); }
    QString logProblem() const override { return problem; }
    bool enabled = true;
    QString problem;

  private:
    QString folder_;
};

struct ScreenRig {
    ScreenRig() {
        QDir().mkpath(folder);
        for (const QString& name : QDir(kFixture).entryList(QDir::Files))
            QFile::copy(kFixture + '/' + name, folder + '/' + name);
        screen.resize(1024, 768);
        screen.show();
        screen.open();
    }
    QList<qreal> barValues(QChartView* view) const {
        auto* bars = static_cast<QAbstractBarSeries*>(view->chart()->series().at(0));
        QList<qreal> values;
        for (int i = 0; i < bars->barSets().at(0)->count(); ++i)
            values.append(bars->barSets().at(0)->at(i));
        return values;
    }
    const QString kFixture = QStringLiteral(VELLARO_TEST_DATA "/logs");
    QTemporaryDir dir;
    QString folder = dir.path() + "/logs";
    FakeLogSwitch log{folder};
    FakeMessageBoxes messages;
    FakeChooser chooser;
    SessionReportScreen screen{folder, log, messages, chooser, [] { return QDate(2026, 3, 7); },
                               nullptr};
};

}  // namespace

class SessionReportScreenTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void theWeekUpToToday() {
        ScreenRig rig;
        ReportView* v = rig.screen.view();
        // Made at the first opening, it still lies between the top row and the log's row.
        rig.screen.layout()->activate();
        QVERIFY(v->geometry().top() > rig.screen.CmdBack->geometry().bottom());
        QVERIFY(v->geometry().bottom() < rig.screen.CheckLogEnabled->geometry().top());
        QCOMPARE(
            v->LabRange->text(),
            QStringLiteral("Session Report from Sunday 1 March 2026 to Saturday 7 March 2026"));
        QVERIFY2(v->LabSummary->text().startsWith("2 sessions, "),
                 qPrintable(v->LabSummary->text()));
        QVERIFY(v->LabSuggestion->text().startsWith(
            "Timed scanning. Suggested scan period: 2 s (set now: 3 s)."));
        QVERIFY(!v->LabWarning->isHidden());
        QCOMPARE(v->LabWarning->text(), undoWarningText(rig.screen.report().undo));
        QVERIFY(v->LabPrivacy->text().contains(rig.folder));

        QList<qreal> bins;
        for (int count : rig.screen.report().histogram)
            bins.append(count);
        QCOMPARE(rig.barValues(v->ChartReactions), bins);
        QVERIFY(v->ChartReactions->chart()->title().endsWith("median 1.00 s"));
        // The median's line stands in the bin of 1.0 s, at its left edge.
        auto* median = static_cast<QLineSeries*>(v->ChartReactions->chart()->series().at(1));
        QCOMPARE(median->name(), QStringLiteral("median 1.00 s"));
        QCOMPARE(median->at(0).x(), 3.5);

        auto* pie = static_cast<QPieSeries*>(v->ChartCycles->chart()->series().at(0));
        QCOMPARE(pie->slices().at(0)->value(), 7.0);
        QCOMPARE(pie->slices().at(1)->value(), 2.0);

        // The entry listened to longest is drawn at the top.
        auto* names =
            static_cast<QBarCategoryAxis*>(v->ChartListening->chart()->axes(Qt::Vertical).at(0));
        QCOMPARE(names->categories(),
                 (QStringList{"in_the_garden.mp3 (33 s)", "big_top.mp3 (2 min 50 s)"}));
        QCOMPARE(v->ChartPresses->chart()->series().size(), 2);
        // Each chart is named and says its figures in words to a screen reader.
        const QStringList words = chartDescriptions(rig.screen.report());
        for (int i = 0; QChartView * chart :
                        {v->ChartPresses, v->ChartReactions, v->ChartCycles, v->ChartListening}) {
            QVERIFY(!chart->accessibleName().isEmpty());
            QCOMPARE(chart->accessibleDescription(), words[i++]);
        }

        const QString shot = qEnvironmentVariable("VELLARO_SCREENSHOT");
        if (!shot.isEmpty()) {
            QCoreApplication::processEvents();
            QVERIFY(rig.screen.grab().save(shot));
        }
    }

    // The day, month and year are changed with the arrows: Tab goes on at once.
    void theDateBoxIsOneTabStop() {
        ScreenRig rig;
        rig.screen.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&rig.screen));
        rig.screen.DateReport->setFocus();
        QCOMPARE(QApplication::focusWidget(), rig.screen.DateReport);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), rig.screen.CmdSavePdf);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), rig.screen.DateReport);
    }

    void aDayAlone() {
        ScreenRig rig;
        rig.screen.DateReport->setDate(QDate(2026, 3, 4));
        rig.screen.OptDay->setChecked(true);
        ReportView* v = rig.screen.view();
        QCOMPARE(v->LabRange->text(), QStringLiteral("Session Report for Wednesday 4 March 2026"));
        QVERIFY(v->LabSummary->text().startsWith("1 sessions, "));
        QVERIFY(v->LabWarning->isHidden());
        QVERIFY(v->LabSuggestion->text().contains("No scan period is suggested"));
        rig.screen.DateReport->setDate(QDate(2026, 3, 5));
        QCOMPARE(v->LabSummary->text(), QStringLiteral("No sessions were logged in these days."));
        QCOMPARE(v->ChartPresses->chart()->series().size(), 0);
    }

    // A session of a minute is one point: it shows as a point, inside the plot, not on its edge.
    void aOneMinuteSessionShowsItsPoint() {
        Report r;
        SessionSummary s;
        s.takenPerMinute = {4};
        s.droppedPerMinute = {0};
        r.sessions = {s};
        const std::unique_ptr<QChart> chart(pressesPerMinuteChart(r));
        auto* line = static_cast<QLineSeries*>(chart->series().at(0));
        QVERIFY(line->pointsVisible());
        QVERIFY(line->markerSize() >= 5);
        auto* x = static_cast<QValueAxis*>(chart->axes(Qt::Horizontal).at(0));
        QVERIFY(x->min() < line->at(0).x() && line->at(0).x() < x->max());
    }

    // The PDF holds the report's words as text (each chart's too) and the table of sessions,
    // on two pages; each save says where it went.
    void savesThePdfAndTheCsv() {
        ScreenRig rig;
        const QString pdf =
            qEnvironmentVariable("VELLARO_REPORT_PDF", rig.dir.path() + "/report.pdf");
        rig.chooser.answer = pdf;
        rig.screen.CmdSavePdf->click();
        const QByteArray bytes = fileBytes(pdf);
        QVERIFY(bytes.startsWith("%PDF-"));
        QCOMPARE(pdfPageCount(bytes), 2);
        const QString text = pdfText(bytes);
        const Report& r = rig.screen.report();
        for (const QString& phrase :
             {rangeText(r), QStringLiteral("Presses per minute"),
              QStringLiteral("Highlight to press: 13 choices of a highlighted item"),
              QStringLiteral("Suggested scan period: 2 s (set now: 3 s)."),
              undoWarningText(r.undo).left(40), QStringLiteral("Sessions"),
              QStringLiteral("2026-03-02 09:30"), QStringLiteral("2 min 07 s"),
              QStringLiteral("Favourites"), QStringLiteral("Step scanning"),
              QStringLiteral("What is recorded:")})
            QVERIFY2(text.contains(phrase), qPrintable(phrase + "\n--- not in ---\n" + text));
        const QString csv = rig.dir.path() + "/report.csv";
        rig.chooser.answer = csv;
        rig.screen.CmdSaveCsv->click();
        QCOMPARE(fileBytes(csv), reportCsv(rig.screen.report()));
        QCOMPARE(rig.chooser.suggestions,
                 (QStringList{QDir::homePath() + "/vellaro-report-2026-03-01-to-2026-03-07.pdf",
                              QDir::homePath() + "/vellaro-report-2026-03-01-to-2026-03-07.csv"}));
        QCOMPARE(rig.messages.texts(), (QStringList{"The report was saved as " + pdf + ".",
                                                    "The report was saved as " + csv + "."}));

        // Cancelled: nothing written, nothing said.
        rig.messages.shown.clear();
        rig.chooser.answer.clear();
        rig.screen.CmdSaveCsv->click();
        rig.screen.CmdSavePdf->click();
        QCOMPARE(rig.messages.shown.size(), 0);
    }

    // A table longer than a page goes on over the next ones, each with its header, and nothing
    // is drawn on a page of its own after it but what follows the table.
    void aLongTableRunsOverPagesWithItsHeader() {
        Report r;
        r.first = r.last = QDate(2026, 3, 2);
        for (int i = 0; i < 80; ++i) {
            SessionSummary s;
            s.started = QDateTime(QDate(2026, 3, 2), QTime(8, 0)).addSecs(i * 60);
            s.mode = 1;
            s.seconds = 50;
            s.playlists = {QStringLiteral("Playlist %1").arg(i)};
            r.sessions.append(s);
        }
        const QByteArray bytes = reportPdf(r, QStringLiteral("What is recorded: nothing."));
        const QString text = pdfText(bytes);
        const int tablePages = int(text.count(QStringLiteral("Started")));
        QVERIFY2(tablePages >= 2, qPrintable(QString::number(tablePages)));
        QCOMPARE(pdfPageCount(bytes), 1 + tablePages);
        QVERIFY(text.contains(QStringLiteral("Playlist 0\n")));
        QVERIFY(text.contains(QStringLiteral("Playlist 79\n")));
        QVERIFY(text.contains(QStringLiteral("What is recorded: nothing.")));
    }

    // A save that fails leaves the file that was there whole, and the carer is told why.
    void aFailedSaveKeepsTheOldFile_data() {
        QTest::addColumn<bool>("pdf");
        QTest::addColumn<QString>("place");  // "full" for a full disk
        QTest::newRow("PDF, a full disk") << true << "full";
        QTest::newRow("CSV, a full disk") << false << "full";
        QTest::newRow("PDF, a folder that is gone") << true << "gone/report.pdf";
        QTest::newRow("PDF, a folder as the name") << true << ".";
    }
    void aFailedSaveKeepsTheOldFile() {
        QFETCH(bool, pdf);
        QFETCH(QString, place);
        ScreenRig rig;
        const QString old = rig.dir.path() + (pdf ? "/old.pdf" : "/old.csv");
        writeFile(old, "the report saved last week\n");
        const bool full = place == "full";
        rig.chooser.answer = full ? old : rig.dir.path() + '/' + place;
        {
            // As root no folder refuses a file: a limit below the report's size stands in.
            std::optional<FileSizeLimit> disk;
            if (full)
                disk.emplace(100);
            (pdf ? rig.screen.CmdSavePdf : rig.screen.CmdSaveCsv)->click();
        }
        QCOMPARE(fileBytes(old), QByteArray("the report saved last week\n"));
        QCOMPARE(rig.messages.shown.size(), 1);
        QVERIFY2(rig.messages.shown[0].text.startsWith("The report could not be saved: "),
                 qPrintable(rig.messages.shown[0].text));
        // Nothing left behind beside it.
        QCOMPARE(QDir(rig.dir.path()).entryList(QDir::Files),
                 QStringList{QFileInfo(old).fileName()});
    }

    void clearingAsksFirst() {
        ScreenRig rig;
        // Unanswered, the box takes its default: a reflex Enter keeps the log.
        rig.screen.CmdClearLog->click();
        QCOMPARE(QDir(rig.folder).entryList(QDir::Files).size(), 2);
        QCOMPARE(rig.messages.shown.at(0).buttons, MessageButtons::OkCancelDefaultCancel);
        rig.messages.answers = {MessageAnswer::Ok};
        rig.screen.CmdClearLog->click();
        QCOMPARE(QDir(rig.folder).entryList(QDir::Files).size(), 0);
        QCOMPARE(rig.screen.view()->LabSummary->text(),
                 QStringLiteral("No sessions were logged in these days."));
    }

    void theLogsSettingAndItsTrouble() {
        ScreenRig rig;
        QVERIFY(rig.screen.CheckLogEnabled->isChecked());
        rig.screen.CheckLogEnabled->click();
        QVERIFY(!rig.log.enabled);
        rig.log.problem = "The session log could not be written (No space left on device).";
        rig.screen.open();
        QVERIFY(!rig.screen.CheckLogEnabled->isChecked());
        QCOMPARE(rig.screen.LabLogProblem->text(), rig.log.problem);
    }
};

QTEST_MAIN(SessionReportScreenTest)
#include "test_session_report_screen.moc"
