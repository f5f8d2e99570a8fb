#include "sessionlog/SessionReportScreen.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDateEdit>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

#include "base/Accessibility.h"
#include "base/Focus.h"
#include "platform/FileChooser.h"
#include "platform/MessageBoxes.h"
#include "platform/SafeSave.h"
#include "sessionlog/LogReader.h"
#include "sessionlog/ReportPdf.h"
#include "sessionlog/ReportSeams.h"
#include "sessionlog/ReportText.h"
#include "sessionlog/ReportView.h"

namespace vellaro {

namespace {

QPushButton* button(const char* name, const QString& caption, QWidget* parent) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    return b;
}

// Tab leaves the date box at once, as it leaves every other control: its day, month and year
// are changed with the arrow keys.
class OneStopDateEdit final : public QDateEdit {
  public:
    using QDateEdit::QDateEdit;

  protected:
    bool focusNextPrevChild(bool next) override { return QWidget::focusNextPrevChild(next); }
};

}  // namespace

SessionReportScreen::SessionReportScreen(const QString& logFolder, SessionLogSwitch& log,
                                         MessageBoxes& messages, FileChooser& chooser, Today today,
                                         QWidget* parent)
    : QFrame(parent),
      folder_(logFolder),
      log_(log),
      messages_(messages),
      chooser_(chooser),
      today_(std::move(today)) {
    setObjectName(QStringLiteral("FrameSessionReport"));
    setAccessibleName(QStringLiteral("Session Report"));
    // The desktop's usual colours, not the black of the window behind the player.
    setPalette(style()->standardPalette());
    setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);

    auto* top = new QHBoxLayout;
    auto* title = new QLabel(QStringLiteral("Session Report"), this);
    QFont big = title->font();
    big.setPointSize(16);
    big.setBold(true);
    title->setFont(big);
    top->addWidget(title);
    top->addSpacing(16);
    OptDay = new QRadioButton(QStringLiteral("Day"), this);
    OptWeek = new QRadioButton(QStringLiteral("Week up to"), this);
    OptWeek->setChecked(true);
    auto* span = new QButtonGroup(this);
    span->addButton(OptDay);
    span->addButton(OptWeek);
    tabToCheckedChoice(span);
    OptDay->setObjectName(QStringLiteral("OptDay"));
    OptWeek->setObjectName(QStringLiteral("OptWeek"));
    DateReport = new OneStopDateEdit(this);
    DateReport->setObjectName(QStringLiteral("DateReport"));
    DateReport->setCalendarPopup(true);
    DateReport->setDisplayFormat(QStringLiteral("ddd d MMM yyyy"));
    DateReport->setAccessibleName(QStringLiteral("Day of the report"));
    top->addWidget(OptDay);
    top->addWidget(OptWeek);
    top->addWidget(DateReport);
    top->addStretch(1);
    CmdSavePdf = button("CmdSavePdf", QStringLiteral("Save as PDF..."), this);
    CmdSaveCsv = button("CmdSaveCsv", QStringLiteral("Save as CSV..."), this);
    CmdBack = button("CmdBack", QStringLiteral("Back"), this);
    top->addWidget(CmdSavePdf);
    top->addWidget(CmdSaveCsv);
    top->addWidget(CmdBack);
    layout->addLayout(top);

    auto* bottom = new QHBoxLayout;
    CheckLogEnabled = new QCheckBox(QStringLiteral("Keep a session log"), this);
    CheckLogEnabled->setObjectName(QStringLiteral("CheckLogEnabled"));
    CmdClearLog = button("CmdClearLog", QStringLiteral("Clear the log..."), this);
    LabLogProblem = new QLabel(this);
    LabLogProblem->setWordWrap(true);
    makeAnnounced(LabLogProblem);
    LabLogProblem->setStyleSheet(QStringLiteral("color: rgb(180, 0, 0)"));
    bottom->addWidget(CheckLogEnabled);
    bottom->addWidget(CmdClearLog);
    bottom->addWidget(LabLogProblem, 1);
    layout->addLayout(bottom);

    connect(OptDay, &QRadioButton::toggled, this, [this] { refresh(); });
    connect(DateReport, &QDateEdit::dateChanged, this, [this] { refresh(); });
    connect(CmdSavePdf, &QPushButton::clicked, this, [this] { savePdf(); });
    connect(CmdSaveCsv, &QPushButton::clicked, this, [this] { saveCsv(); });
    connect(CmdClearLog, &QPushButton::clicked, this, [this] { clearLog(); });
    connect(CmdBack, &QPushButton::clicked, this, &SessionReportScreen::backClicked);
    connect(CheckLogEnabled, &QCheckBox::toggled, this,
            [this](bool on) { log_.setLogEnabled(on); });
}

void SessionReportScreen::open() {
    const QSignalBlocker quiet(DateReport);
    DateReport->setDate(today_());
    refresh();
}

void SessionReportScreen::refresh() {
    // The charts were most of the time the screen took to make: they wait for its first use,
    // between the top row and the log's row.
    if (!view_) {
        view_ = new ReportView(this);
        static_cast<QVBoxLayout*>(layout())->insertWidget(1, view_, 1);
        // A layout shows a child added to a shown screen only later, after an event round.
        view_->show();
    }
    const QDate last = DateReport->date();
    const QDate first = OptDay->isChecked() ? last : last.addDays(-6);
    report_ = buildReport(readSessionLogs(folder_, first, last), first, last);
    view_->setReport(report_, privacyText(QDir::toNativeSeparators(folder_)));
    const QSignalBlocker quiet(CheckLogEnabled);
    CheckLogEnabled->setChecked(log_.logEnabled());
    setAnnouncedText(LabLogProblem, log_.logProblem());
}

QString SessionReportScreen::suggestedPath(const QString& extension) const {
    const QString range = report_.first == report_.last
                              ? report_.first.toString(Qt::ISODate)
                              : report_.first.toString(Qt::ISODate) + QStringLiteral("-to-") +
                                    report_.last.toString(Qt::ISODate);
    return QDir::homePath() + QStringLiteral("/vellaro-report-") + range + extension;
}

void SessionReportScreen::savePdf() {
    const FileChooser::SaveChoice choice = chooser_.chooseSaveFile(
        QStringLiteral("Save the report as a PDF"), suggestedPath(QStringLiteral(".pdf")),
        QStringLiteral("PDF (*.pdf)"));
    if (choice.path.isEmpty())
        return;
    save(choice.path, reportPdf(report_, privacyText(QDir::toNativeSeparators(folder_))));
}

void SessionReportScreen::saveCsv() {
    const FileChooser::SaveChoice choice = chooser_.chooseSaveFile(
        QStringLiteral("Save the report's numbers"), suggestedPath(QStringLiteral(".csv")),
        QStringLiteral("CSV (*.csv)"));
    if (choice.path.isEmpty())
        return;
    save(choice.path, reportCsv(report_));
}

void SessionReportScreen::save(const QString& path, const QByteArray& bytes) {
    // Through a temporary file: a full disk or a folder that takes no file leaves the old one.
    const QString problem = saveFileSafely(path, bytes, QStringLiteral("The report"));
    messages_.show(
        problem.isEmpty()
            ? QStringLiteral("The report was saved as %1.").arg(QDir::toNativeSeparators(path))
            : problem);
}

void SessionReportScreen::clearLog() {
    const MessageAnswer answer = messages_.show(
        QStringLiteral("Remove every day of the session log? The reports of those days cannot "
                       "be made again."),
        MessageButtons::OkCancelDefaultCancel);
    if (answer != MessageAnswer::Ok)
        return;
    const QString problem = log_.clearLog();
    if (!problem.isEmpty())
        messages_.show(problem);
    refresh();
}

}  // namespace vellaro
