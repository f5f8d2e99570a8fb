#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace vellaro {

// What the joystick switch boxes came to: the ones read, and the ones this user may not read.
struct JoystickStatus {
    bool enabled = false;
    QStringList inUse;   // device names
    QStringList denied;  // device nodes, such as /dev/input/event5
};

// Switch boxes that appear as a joystick or gamepad. Buttons are numbered from 1, the device's
// first; each down and up is reported once.
class Joysticks {
  public:
    virtual ~Joysticks() = default;
    virtual void setButtonHandler(std::function<void(int button, bool down)> handler) = 0;
    // Called when a device comes, goes, or turns out to be unreadable.
    virtual void setStatusHandler(std::function<void()> handler) = 0;
    // Off: every device is let go and none is looked for.
    virtual void setEnabled(bool enabled) = 0;
    virtual JoystickStatus status() const = 0;
};

// The carer's line about the switch boxes: what is in use, and what to do about a device that
// cannot be read.
QString joystickStatusLine(const JoystickStatus& status);

}  // namespace vellaro
