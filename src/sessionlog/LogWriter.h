#pragma once

#include <QByteArray>
#include <QDate>
#include <QFile>
#include <QString>

namespace vellaro {

// Appends whole lines to the day's file of the log folder. Each line goes out in one write as
// soon as it is given, so a program that is killed leaves every line before it complete. The
// first write that fails (a full disk, a folder that takes no files) takes the part it wrote
// back out and ends the writer: it writes nothing more, and problem() says why.
class LogWriter {
  public:
    explicit LogWriter(QString folder) : folder_(std::move(folder)) {}

    // False once the writer has failed.
    bool append(const QDate& day, const QByteArray& line);

    // Lets go of the day's file: the next line opens it anew, so a file that was removed in
    // between (the log was cleared) is made again instead of being written unseen.
    void close() { file_.close(); }

    bool failed() const { return !problem_.isEmpty(); }
    QString problem() const { return problem_; }

  private:
    bool openDay(const QDate& day);
    void fail(const QString& reason);

    QString folder_;
    QFile file_;
    QDate day_;
    QString problem_;
};

}  // namespace vellaro
