#pragma once

namespace vellaro {

// Ends the process at once. Tests put a recorder in its place.
class ProgramExit {
  public:
    virtual ~ProgramExit() = default;
    virtual void endProgram() = 0;
};

class ProcessExit final : public ProgramExit {
  public:
    // The end that follows is reported as death by this signal, as whoever sent it expects.
    void endBySignal(int signo) { signal_ = signo; }
    [[noreturn]] void endProgram() override;

  private:
    int signal_ = 0;
};

}  // namespace vellaro
