#pragma once

#include <QSocketNotifier>
#include <functional>
#include <memory>

namespace vellaro {

// SIGTERM (log-out, shut-down), SIGINT and SIGHUP end the program the way Quit does, from the
// event loop of the main thread, where every nested polling loop yields. The handler itself
// only writes the signal's number into a pipe. A signal ignored at start (nohup) stays ignored.
// One object at a time.
class TerminationSignals {
  public:
    // `quit` runs with the signal's number, once, from the event loop.
    explicit TerminationSignals(std::function<void(int)> quit);
    ~TerminationSignals();
    TerminationSignals(const TerminationSignals&) = delete;
    TerminationSignals& operator=(const TerminationSignals&) = delete;

  private:
    void received();

    std::function<void(int)> quit_;
    std::unique_ptr<QSocketNotifier> notifier_;
};

}  // namespace vellaro
