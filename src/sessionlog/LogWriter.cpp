#include "sessionlog/LogWriter.h"

#include <QDir>

#include "sessionlog/LogFiles.h"

namespace vellaro {

bool LogWriter::openDay(const QDate& day) {
    if (file_.isOpen() && day_ == day)
        return true;
    file_.close();
    if (!QDir().mkpath(folder_)) {
        fail(QStringLiteral("the folder ") + folder_ + QStringLiteral(" cannot be made"));
        return false;
    }
    file_.setFileName(folder_ + QLatin1Char('/') + logFileName(day));
    // Unbuffered: the line reaches the system in this call, not when a buffer fills.
    if (!file_.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered)) {
        fail(file_.errorString());
        return false;
    }
    day_ = day;
    return true;
}

bool LogWriter::append(const QDate& day, const QByteArray& line) {
    if (failed() || !openDay(day))
        return false;
    const qint64 before = file_.size();
    qint64 done = 0;
    while (done < line.size()) {
        const qint64 written = file_.write(line.constData() + done, line.size() - done);
        if (written <= 0) {
            // A part of a line would spoil the line after it: the file keeps whole lines only.
            const QString reason = file_.errorString();
            file_.resize(before);
            fail(reason);
            return false;
        }
        done += written;
    }
    return true;
}

void LogWriter::fail(const QString& reason) {
    problem_ = QStringLiteral("The session log could not be written (") + reason +
               QStringLiteral("). No more of this run of the program is logged.");
    file_.close();
}

}  // namespace vellaro
