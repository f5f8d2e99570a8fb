#pragma once

#include <QByteArray>
#include <QString>

namespace vellaro {

// One line of the session log: a JSON object on one line, its keys in the order written,
// ended by a line feed. "ev" (what happened) and "t" (the monotonic clock in seconds, to the
// millisecond) come first. The format is described in log-format.md beside this file.
class LogLine {
  public:
    LogLine(const char* event, double t);

    LogLine& add(const char* key, const QString& text);
    LogLine& add(const char* key, int number);
    LogLine& add(const char* key, bool flag);
    // Seconds, to the millisecond.
    LogLine& addSeconds(const char* key, double seconds);

    // The finished line, with its line feed.
    QByteArray finish() const { return bytes_ + "}\n"; }

  private:
    void key(const char* name);
    QByteArray bytes_;
};

// A JSON string literal of `text`, quotes included.
QByteArray jsonString(const QString& text);

// The player's buttons by code 1..7 under the names the log gives them; they do not follow the
// carer's words, so logs stay comparable when the words change.
QString loggedButtonName(int code);

}  // namespace vellaro
