#pragma once

#include <QList>
#include <QObject>
#include <QSet>
#include <functional>

#include <array>
#include <optional>
#include <utility>
#include "access/SwitchFilter.h"
#include "access/SwitchKeys.h"
#include "access/SwitchMonitor.h"
#include "platform/PollLoop.h"

class QWidget;

namespace vellaro {

class Clock;
class SessionRecorder;
enum class LoggedSwitch;
struct RunState;
struct SwitchSettings;

// The switches: switch 1 (tab; Space unless other keys are learned), switch 2 (select; Enter),
// the buttons of joystick switch boxes, and presses of any mouse button on the player surface.
// An application-wide event filter turns them into the input flags of the run state; the
// polling loops read and clear those flags. No key is consumed: the focused control still sees
// it afterwards. The keys and buttons of the switches pass the switch filter first: a press that
// must be held for the acceptance time counts when that time is up, at the first poll() from
// then on, so the loops wake by nextDue().
class SwitchInput final : public QObject, public SwitchMonitor, public TimedInput {
    Q_OBJECT
  public:
    // Each press and release that reaches the program is told to `log` too.
    SwitchInput(RunState& state, const Clock& clock, SessionRecorder& log,
                QObject* parent = nullptr);
    ~SwitchInput() override;

    // The filters' times and the switches' keys and buttons.
    void setSettings(const SwitchSettings& settings);

    // When a press held now would count, or a hold in its grace would end; infinity for never.
    double nextDue() const override { return filter_.nextDue(); }
    // Sets the flags of what has come due by now.
    void poll() override;
    bool takeActed() override { return std::exchange(acted_, false); }

    // Every key and button as it arrives, before the filters (the switch test).
    void setObserver(std::function<void(const RawSwitchEvent&)> observer) override {
        observer_ = std::move(observer);
    }
    // Told each time a press counts (the benchmarks' trace).
    void setCountObserver(std::function<void(int switchNumber)> observer) {
        countObserver_ = std::move(observer);
    }

    // Puts the filter ahead of every widget of the application.
    void install();

    // The controls whose presses count as holding the mouse down.
    void setSurface(const QList<QWidget*>& widgets) { surface_ = widgets; }

    // The handlers, by what the window system reports. The key's modifiers are not looked at.
    void keyDown(int key);
    void keyUp(int key);
    void mouseDown();
    void mouseUp();
    // A joystick switch box's button, 1 for its first.
    void buttonDown(int button);
    void buttonUp(int button);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void apply(const std::vector<SwitchEvent>& events);
    void observe(RawSwitchEvent::Source source, int code, bool down) const;
    bool isSurface(const QObject* widget) const;
    bool pressLandsOnSurface(QWidget* receiver, const QEvent* event) const;
    // The log sees each press once, and at its release whether the handlers took it.
    LoggedSwitch loggedSwitch(int key) const;
    void logPress(LoggedSwitch which, bool taken);
    void logRelease(LoggedSwitch which);
    static std::size_t loggedIndex(int switchNumber);

    RunState& state_;
    const Clock& clock_;
    SwitchFilter filter_;
    SwitchKeys keys_;
    // The switch of the key whose press took KeyReady, 0 for a key that is none.
    int keySwitch_ = 0;
    QSet<int> keysDown_;
    std::function<void(const RawSwitchEvent&)> observer_;
    std::function<void(int)> countObserver_;
    SessionRecorder& log_;
    std::array<std::optional<bool>, 4> pressTaken_;  // by switch, while it is down
    QList<QWidget*> surface_;
    bool installed_ = false;
    bool acted_ = false;  // a flag of the run state set since takeActed()
};

}  // namespace vellaro
