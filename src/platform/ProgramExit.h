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
    [[noreturn]] void endProgram() override;
};

}  // namespace vellaro
