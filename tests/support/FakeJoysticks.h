#pragma once

#include "access/Joysticks.h"

namespace vellaro::test {

// Switch boxes that a test presses: press() goes to the handler as a device's button would.
class FakeJoysticks final : public Joysticks {
  public:
    void setButtonHandler(std::function<void(int, bool)> handler) override {
        onButton = std::move(handler);
    }
    void setStatusHandler(std::function<void()> handler) override { onStatus = std::move(handler); }
    void setEnabled(bool on) override { current.enabled = on; }
    JoystickStatus status() const override { return current; }

    void button(int number, bool down) const {
        if (onButton)
            onButton(number, down);
    }
    void changeStatus(const JoystickStatus& status) {
        current = status;
        if (onStatus)
            onStatus();
    }

    JoystickStatus current;
    std::function<void(int, bool)> onButton;
    std::function<void()> onStatus;
};

}  // namespace vellaro::test
