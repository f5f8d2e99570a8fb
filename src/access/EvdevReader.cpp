#include "access/EvdevReader.h"

#include <errno.h>
#include <linux/input.h>
#include <unistd.h>
#include <QSocketNotifier>
#include <cstring>

namespace vellaro {

EvdevReader::EvdevReader(int fd, QList<int> buttonCodes, ButtonHandler onButton,
                         std::function<void()> onGone)
    : fd_(fd),
      buttonCodes_(std::move(buttonCodes)),
      onButton_(std::move(onButton)),
      onGone_(std::move(onGone)),
      notifier_(std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read)) {
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] { readAvailable(); });
}

EvdevReader::~EvdevReader() {
    notifier_.reset();
    ::close(fd_);
}

void EvdevReader::readAvailable() {
    if (gone_)
        return;
    char buffer[64 * sizeof(input_event)];
    for (;;) {
        const ssize_t n = ::read(fd_, buffer, sizeof buffer);
        if (n > 0) {
            take(QByteArray(buffer, static_cast<qsizetype>(n)));
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            return;
        // 0: the writer closed; ENODEV and the like: the device was unplugged.
        end();
        return;
    }
}

void EvdevReader::take(const QByteArray& records) {
    partial_.append(records);
    constexpr qsizetype size = sizeof(input_event);
    qsizetype used = 0;
    for (; partial_.size() - used >= size; used += size) {
        input_event e;
        std::memcpy(&e, partial_.constData() + used, sizeof e);
        // Value 2 is the kernel's auto-repeat of a held key: no new press.
        if (e.type != EV_KEY || (e.value != 0 && e.value != 1))
            continue;
        const int button = static_cast<int>(buttonCodes_.indexOf(e.code)) + 1;
        if (button == 0)
            continue;
        const bool down = e.value == 1;
        if (down == held_.contains(button))
            continue;
        if (down)
            held_.insert(button);
        else
            held_.remove(button);
        onButton_(button, down);
    }
    partial_.remove(0, used);
}

void EvdevReader::end() {
    gone_ = true;
    notifier_->setEnabled(false);
    // A switch held when its box was pulled out must not stay held.
    const QSet<int> held = held_;
    held_.clear();
    for (int button : held)
        onButton_(button, false);
    onGone_();
}

}  // namespace vellaro
