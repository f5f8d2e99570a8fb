#pragma once

#include <QObject>
#include <cstdio>

namespace vellaro {

// For the benchmarks: with VELLARO_TRACE=<file> the program appends one line per key or mouse
// press it receives and per paint of the screens and highlighted buttons that a user waits for,
// each stamped with the monotonic clock in seconds. Unset, nothing is installed at all.
class EventTrace final : public QObject {
  public:
    // Reads the variable once; call after the application object exists.
    static void installFromEnvironment();
    // A line for something that is no event, such as a switch press the filters let through;
    // nothing when the trace is off.
    static void note(const char* what, const char* name);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    explicit EventTrace(std::FILE* file);
    void write(const char* what, const QObject* watched);
    void write(const char* what, const char* name);
    static EventTrace* installed_;

    std::FILE* file_;
};

}  // namespace vellaro
