// Appends "<monotonic seconds> exec <program>" to $VELLARO_TRACE, then becomes the program:
// the start-up benchmark counts from here, before the dynamic loader runs.
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: vellaro_stamp_exec PROGRAM [ARGS...]\n");
        return 2;
    }
    if (const char* path = std::getenv("VELLARO_TRACE")) {
        if (std::FILE* f = std::fopen(path, "a")) {
            const auto now = std::chrono::steady_clock::now().time_since_epoch();
            std::fprintf(f, "%.6f exec %s\n", std::chrono::duration<double>(now).count(), argv[1]);
            std::fclose(f);
        }
    }
    execv(argv[1], argv + 1);
    std::perror("execv");
    return 127;
}
