#pragma once

#include <QList>
#include <QObject>
#include <array>
#include <optional>

class QWidget;

namespace vellaro {

class SessionRecorder;
enum class LoggedSwitch;
struct RunState;

// The switches: the Space key (tab), the Enter key (select) and presses of any mouse button on
// the player surface. An application-wide event filter turns them into the input flags of the
// run state; the polling loops read and clear those flags. No key is consumed: the focused
// control still sees it afterwards.
class SwitchInput final : public QObject {
    Q_OBJECT
  public:
    // Each press and release that reaches the program is told to `log` too.
    SwitchInput(RunState& state, SessionRecorder& log, QObject* parent = nullptr);
    ~SwitchInput() override;

    // Puts the filter ahead of every widget of the application.
    void install();

    // The controls whose presses count as holding the mouse down.
    void setSurface(const QList<QWidget*>& widgets) { surface_ = widgets; }

    // The handlers, by what the window system reports. The key's modifiers are not looked at.
    void KeyDown(int key);
    void KeyUp();
    void MouseDown();
    void MouseUp();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    static bool isModifierKey(int key);
    bool isSurface(const QObject* widget) const;
    bool pressLandsOnSurface(QWidget* receiver, const QEvent* event) const;
    // The log sees each press once, and at its release whether the handlers took it.
    void logPress(LoggedSwitch which, bool taken);
    void logRelease(LoggedSwitch which);

    RunState& state_;
    SessionRecorder& log_;
    std::array<std::optional<bool>, 4> pressTaken_;  // by switch, while it is down
    QList<QWidget*> surface_;
    bool installed_ = false;
};

}  // namespace vellaro
