#pragma once

#include <QByteArray>
#include <QList>
#include <QSet>
#include <functional>
#include <memory>

class QSocketNotifier;

namespace vellaro {

// Reads the events of one input device (struct input_event records) from a non-blocking file
// descriptor as the event loop finds it readable, and reports its buttons' downs and ups.
// Button n is the n-th code of `buttonCodes` (the device's buttons in code order). The end of
// the stream or an error (the device was unplugged) releases every button still held and
// reports the device gone; that is no fault.
class EvdevReader {
  public:
    using ButtonHandler = std::function<void(int button, bool down)>;
    EvdevReader(int fd, QList<int> buttonCodes, ButtonHandler onButton,
                std::function<void()> onGone);
    // Closes the descriptor.
    ~EvdevReader();
    EvdevReader(const EvdevReader&) = delete;
    EvdevReader& operator=(const EvdevReader&) = delete;

    bool gone() const { return gone_; }

    // Reads what is there; the notifier calls it.
    void readAvailable();

  private:
    void take(const QByteArray& records);
    void end();

    int fd_;
    QList<int> buttonCodes_;
    ButtonHandler onButton_;
    std::function<void()> onGone_;
    std::unique_ptr<QSocketNotifier> notifier_;
    QByteArray partial_;  // the start of a record that a read cut short
    QSet<int> held_;
    bool gone_ = false;
};

}  // namespace vellaro
