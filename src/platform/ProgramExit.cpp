#include "platform/ProgramExit.h"

#include <unistd.h>
#include <csignal>
#include <cstdio>

namespace vellaro {

void ProcessExit::endProgram() {
    std::fflush(nullptr);
    if (signal_ != 0) {
        // Dying by the signal itself, not exiting with a status: a shell then stops a script
        // that was interrupted, and a session manager sees the end it asked for.
        std::signal(signal_, SIG_DFL);
        sigset_t only;
        sigemptyset(&only);
        sigaddset(&only, signal_);
        pthread_sigmask(SIG_UNBLOCK, &only, nullptr);
        std::raise(signal_);
        ::_exit(128 + signal_);
    }
    // No destructors, no nested loops resumed: the caller has already stopped what must stop.
    ::_exit(0);
}

}  // namespace vellaro
