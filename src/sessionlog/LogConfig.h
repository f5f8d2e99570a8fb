#pragma once

#include <QString>

#include "platform/AppFolders.h"
#include "sessionlog/ReportSeams.h"

namespace vellaro {

// vellaro.conf holds a few dozen short keys: a larger file is none of ours, and neither it nor
// anything that is no regular file is handed to QSettings, which would read it whole or wait on
// a pipe for good.
inline constexpr qint64 kMaxConfFileBytes = 1024 * 1024;
bool confFileUsable(const QString& path);

// [log] Enabled= of vellaro.conf: 1 (the default) keeps the session log, 0 turns it off. A
// missing file or key, or a value that is neither, means on. Other sections and keys of the
// file are kept on save.
bool readLogEnabled(const AppFolders& folders);
// False when the file could not be written.
bool saveLogEnabled(const AppFolders& folders, bool enabled);

class SessionLog;

// The log's setting as the report's screen changes it: the running log follows at once and
// vellaro.conf keeps it for the next start.
class LogSetting final : public SessionLogSwitch {
  public:
    LogSetting(SessionLog& log, AppFolders folders) : log_(log), folders_(std::move(folders)) {}
    bool logEnabled() const override;
    void setLogEnabled(bool enabled) override;
    QString clearLog() override;
    QString logProblem() const override;

  private:
    SessionLog& log_;
    AppFolders folders_;
};

}  // namespace vellaro
