#pragma once

#include <QDate>
#include <QFrame>
#include <functional>

#include "sessionlog/ReportNumbers.h"

class QCheckBox;
class QDateEdit;
class QLabel;
class QPushButton;
class QRadioButton;

namespace vellaro {

class FileChooser;
class MessageBoxes;
class ReportView;
class SessionLogSwitch;

// The carer's Session Report: a day or the week up to a day, drawn from the session log,
// saved as a PDF or as the CSV of its numbers; and the log's own setting and its clearing.
class SessionReportScreen final : public QFrame {
    Q_OBJECT
  public:
    using Today = std::function<QDate()>;
    SessionReportScreen(const QString& logFolder, SessionLogSwitch& log, MessageBoxes& messages,
                        FileChooser& chooser, Today today, QWidget* parent);

    // Reads the log again for the chosen days, from today's week when the screen opens.
    void open();
    void refresh();
    const Report& report() const { return report_; }
    // Null until the first refresh.
    ReportView* view() const { return view_; }

    QRadioButton* OptDay;
    QRadioButton* OptWeek;
    QDateEdit* DateReport;
    QPushButton* CmdSavePdf;
    QPushButton* CmdSaveCsv;
    QPushButton* CmdBack;
    QCheckBox* CheckLogEnabled;
    QPushButton* CmdClearLog;
    QLabel* LabLogProblem;

  Q_SIGNALS:
    void backClicked();

  private:
    void savePdf();
    void saveCsv();
    void clearLog();
    // Saves the bytes and tells the carer where, or why not.
    void save(const QString& path, const QByteArray& bytes);
    QString suggestedPath(const QString& extension) const;

    QString folder_;
    SessionLogSwitch& log_;
    MessageBoxes& messages_;
    FileChooser& chooser_;
    Today today_;
    ReportView* view_ = nullptr;
    Report report_;
};

}  // namespace vellaro
