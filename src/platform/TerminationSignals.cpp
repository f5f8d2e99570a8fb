#include "platform/TerminationSignals.h"

#include <fcntl.h>
#include <unistd.h>
#include <cerrno>
#include <csignal>

namespace vellaro {
namespace {

constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};

// Read end, write end.
int pipeEnds[2] = {-1, -1};

void onSignal(int signo) {
    const int saved = errno;
    const unsigned char byte = static_cast<unsigned char>(signo);
    // Non-blocking: with the pipe full, a quit is pending already.
    [[maybe_unused]] const ssize_t written = ::write(pipeEnds[1], &byte, 1);
    errno = saved;
}

}  // namespace

TerminationSignals::TerminationSignals(std::function<void(int)> quit) : quit_(std::move(quit)) {
    if (::pipe2(pipeEnds, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    notifier_ = std::make_unique<QSocketNotifier>(pipeEnds[0], QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] { received(); });

    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    // Calls the signal interrupts go on: only the event loop is to notice it.
    action.sa_flags = SA_RESTART;
    for (int signo : kSignals) {
        struct sigaction before = {};
        if (::sigaction(signo, nullptr, &before) == 0 && before.sa_handler != SIG_IGN)
            ::sigaction(signo, &action, nullptr);
    }
}

TerminationSignals::~TerminationSignals() {
    if (!notifier_)
        return;
    for (int signo : kSignals) {
        struct sigaction now = {};
        if (::sigaction(signo, nullptr, &now) == 0 && now.sa_handler == onSignal)
            ::signal(signo, SIG_DFL);
    }
    notifier_.reset();
    ::close(pipeEnds[0]);
    ::close(pipeEnds[1]);
    pipeEnds[0] = pipeEnds[1] = -1;
}

void TerminationSignals::received() {
    unsigned char byte = 0;
    if (::read(pipeEnds[0], &byte, 1) != 1)
        return;
    // Log-out sends SIGHUP and SIGTERM together: one quit, never a second inside the first.
    notifier_->setEnabled(false);
    quit_(byte);
}

}  // namespace vellaro
