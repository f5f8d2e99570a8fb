#pragma once

#include <QString>

namespace vellaro {

// What the report's screen may see and change of the log: its setting and its trouble.
class SessionLogSwitch {
  public:
    virtual ~SessionLogSwitch() = default;
    virtual bool logEnabled() const = 0;
    virtual void setLogEnabled(bool enabled) = 0;
    // Removes every day of the log. "" when done, otherwise why not.
    virtual QString clearLog() = 0;
    // Why the log stopped writing in this run, or "".
    virtual QString logProblem() const = 0;
};

}  // namespace vellaro
