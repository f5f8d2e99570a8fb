#include "access/SwitchInput.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

#include "base/RunState.h"
#include "platform/Clock.h"
#include "sessionlog/SessionRecorder.h"
#include "settings/AppConfig.h"

namespace vellaro {

SwitchInput::SwitchInput(RunState& state, const Clock& clock, SessionRecorder& log, QObject* parent)
    : QObject(parent), state_(state), clock_(clock), log_(log) {
    setSettings(SwitchSettings{});
}

LoggedSwitch SwitchInput::loggedSwitch(int key) const {
    switch (keys_.switchOfKey(key)) {
        case 1:
            return LoggedSwitch::Tab;
        case 2:
            return LoggedSwitch::Select;
        default:
            return LoggedSwitch::Other;
    }
}

std::size_t SwitchInput::loggedIndex(int switchNumber) {
    return static_cast<std::size_t>(switchNumber == 1 ? LoggedSwitch::Tab : LoggedSwitch::Select);
}

void SwitchInput::logPress(LoggedSwitch which, bool taken) {
    std::optional<bool>& down = pressTaken_[static_cast<std::size_t>(which)];
    if (down)
        return;
    down = taken;
    log_.switchPressed(which);
}

void SwitchInput::logRelease(LoggedSwitch which) {
    std::optional<bool>& down = pressTaken_[static_cast<std::size_t>(which)];
    if (!down)
        return;
    log_.switchReleased(which, *down);
    down.reset();
}

SwitchInput::~SwitchInput() {
    if (installed_ && qApp)
        qApp->removeEventFilter(this);
}

void SwitchInput::install() {
    // The filter installed last runs first: this one goes in once, when the window is built,
    // so it sees each key before any control does.
    if (installed_)
        return;
    qApp->installEventFilter(this);
    installed_ = true;
}

void SwitchInput::setSettings(const SwitchSettings& settings) {
    filter_.setTimes({settings.AcceptMs / 1000.0, settings.IgnoreRepeatMs / 1000.0,
                      settings.HoldGraceMs / 1000.0});
    keys_ = SwitchKeys::fromNames(settings.Switch1Keys, settings.Switch2Keys,
                                  settings.Switch1Buttons, settings.Switch2Buttons);
}

void SwitchInput::observe(RawSwitchEvent::Source source, int code, bool down) const {
    if (observer_)
        observer_({source, code, down});
}

void SwitchInput::apply(const std::vector<SwitchEvent>& events) {
    for (const SwitchEvent& e : events) {
        switch (e.kind) {
            case SwitchEventKind::Counted:
                acted_ = true;
                if (e.switchNumber == 1)
                    state_.SwitchTab = true;
                else
                    state_.SwitchSelect = true;
                if (countObserver_)
                    countObserver_(e.switchNumber);
                break;
            case SwitchEventKind::HoldStarted:
                if (e.switchNumber == 1) {
                    state_.SpaceHeld = true;
                    acted_ = true;
                }
                break;
            case SwitchEventKind::HoldEnded:
                if (e.switchNumber == 1) {
                    state_.SpaceHeld = false;
                    acted_ = true;
                }
                break;
            case SwitchEventKind::Released:
                // Too short for the acceptance time, or a repeat: the press changed nothing.
                if (e.verdict != PressVerdict::Taken)
                    if (std::optional<bool>& down = pressTaken_[loggedIndex(e.switchNumber)]; down)
                        *down = false;
                break;
            case SwitchEventKind::Pressed:
                break;
        }
    }
}

void SwitchInput::poll() {
    apply(filter_.advance(clock_.now()));
}

void SwitchInput::keyDown(int key) {
    // One event is shown to each parent of a control that ignores it: the watcher hears it once.
    if (!keysDown_.contains(key)) {
        keysDown_.insert(key);
        observe(RawSwitchEvent::Source::Key, key, true);
    }
    // A modifier pressed on its own only qualifies the next key; taking the press for it would
    // make Shift+Space or Ctrl+Enter count for nothing.
    if (!state_.KeyReady || SwitchKeys::isModifierKey(key))
        return;
    state_.KeyReady = false;
    keySwitch_ = keys_.switchOfKey(key);
    if (keySwitch_ != 0)
        apply(filter_.down(keySwitch_, clock_.now()));
}

void SwitchInput::keyUp(int key) {
    if (keysDown_.remove(key))
        observe(RawSwitchEvent::Source::Key, key, false);
    // Any key-up ends the press that took KeyReady, as one key at a time is a switch.
    state_.KeyReady = true;
    if (keySwitch_ != 0)
        apply(filter_.up(keySwitch_, clock_.now()));
    keySwitch_ = 0;
}

void SwitchInput::buttonDown(int button) {
    observe(RawSwitchEvent::Source::Button, button, true);
    if (const int sw = keys_.switchOfButton(button); sw != 0) {
        logPress(sw == 1 ? LoggedSwitch::Tab : LoggedSwitch::Select, true);
        apply(filter_.down(sw, clock_.now()));
    }
}

void SwitchInput::buttonUp(int button) {
    observe(RawSwitchEvent::Source::Button, button, false);
    if (const int sw = keys_.switchOfButton(button); sw != 0) {
        apply(filter_.up(sw, clock_.now()));
        logRelease(sw == 1 ? LoggedSwitch::Tab : LoggedSwitch::Select);
    }
}

void SwitchInput::mouseDown() {
    state_.MouseHeld = true;
    acted_ = true;
}
void SwitchInput::mouseUp() {
    state_.MouseHeld = false;
    acted_ = true;
}

bool SwitchInput::isSurface(const QObject* widget) const {
    for (const QWidget* w : surface_)
        if (w == widget)
            return true;
    return false;
}

bool SwitchInput::pressLandsOnSurface(QWidget* receiver, const QEvent* event) const {
    // A press that a child ignored travels on to its parents. It counts only when the control
    // under the pointer belongs to the surface: a press on a button picture, the movie area or
    // the pause screen must not reach the skin behind them as a hold.
    if (!isSurface(receiver))
        return false;
    const auto* mouse = static_cast<const QMouseEvent*>(event);
    QWidget* under = receiver->childAt(mouse->position().toPoint());
    return under == nullptr || isSurface(under);
}

bool SwitchInput::eventFilter(QObject* watched, QEvent* event) {
    // Only widget targets: a key sent to a window reaches its widget too. A key that a control
    // ignores is shown to each parent in turn; the handlers give the same result however often
    // they see one event, so those repeats are harmless.
    if (!watched->isWidgetType())
        return false;
    switch (event->type()) {
        case QEvent::KeyPress: {
            const auto* key = static_cast<const QKeyEvent*>(event);
            // The key's own repetition (and the key-ups that X11 sends with it) is no new press.
            // A press that a message box takes answers the box: it is no switch press.
            if (!key->isAutoRepeat() && !static_cast<QWidget*>(watched)->window()->isModal()) {
                if (!SwitchKeys::isModifierKey(key->key()))
                    logPress(loggedSwitch(key->key()), state_.KeyReady);
                keyDown(key->key());
            }
            break;
        }
        case QEvent::KeyRelease:
            // Every key-up re-arms, also one that a box took: the Enter that raised a box comes up
            // inside it, and the next switch press must count.
            // The log hears of it after the filter has said whether the press counted.
            if (const auto* key = static_cast<const QKeyEvent*>(event); !key->isAutoRepeat()) {
                const LoggedSwitch which = loggedSwitch(key->key());
                keyUp(key->key());
                logRelease(which);
            }
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            // Anywhere in the window: a press on a button picture chooses it.
            logPress(LoggedSwitch::Mouse, true);
            // The second press of a double click holds the button down like the first.
            if (pressLandsOnSurface(static_cast<QWidget*>(watched), event))
                mouseDown();
            break;
        case QEvent::MouseButtonRelease:
            logRelease(LoggedSwitch::Mouse);
            // The release goes to the control that took the press, wherever the pointer is now.
            if (isSurface(watched))
                mouseUp();
            break;
        default:
            break;
    }
    return false;
}

}  // namespace vellaro
