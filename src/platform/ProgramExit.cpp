#include "platform/ProgramExit.h"

#include <unistd.h>
#include <cstdio>

namespace vellaro {

void ProcessExit::endProgram() {
    std::fflush(nullptr);
    // No destructors, no nested loops resumed: the caller has already stopped what must stop.
    ::_exit(0);
}

}  // namespace vellaro
