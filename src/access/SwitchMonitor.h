#pragma once

#include <functional>

namespace vellaro {

// One key or joystick button going down or up, before any filter or mapping: what the switch
// test and the learning of keys see.
struct RawSwitchEvent {
    enum class Source { Key, Button };
    Source source;
    int code;  // a Qt key code, or a joystick button from 1
    bool down;
};

// Where the switch test listens. Only one listener at a time; nullptr stops.
class SwitchMonitor {
  public:
    virtual ~SwitchMonitor() = default;
    virtual void setObserver(std::function<void(const RawSwitchEvent&)> observer) = 0;
};

}  // namespace vellaro
