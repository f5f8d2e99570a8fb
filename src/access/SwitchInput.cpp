#include "access/SwitchInput.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

#include "base/RunState.h"
#include "sessionlog/SessionRecorder.h"

namespace vellaro {

namespace {

LoggedSwitch loggedSwitch(int key) {
    if (key == Qt::Key_Space)
        return LoggedSwitch::Tab;
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        return LoggedSwitch::Select;
    return LoggedSwitch::Other;
}

}  // namespace

SwitchInput::SwitchInput(RunState& state, SessionRecorder& log, QObject* parent)
    : QObject(parent), state_(state), log_(log) {}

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

bool SwitchInput::isModifierKey(int key) {
    return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt ||
           key == Qt::Key_Meta || key == Qt::Key_AltGr || key == Qt::Key_Super_L ||
           key == Qt::Key_Super_R;
}

void SwitchInput::KeyDown(int key) {
    // A modifier pressed on its own only qualifies the next key; taking the press for it would
    // make Shift+Space or Ctrl+Enter count for nothing.
    if (state_.KeyReady == 0 || isModifierKey(key))
        return;
    state_.KeyReady = 0;
    if (key == Qt::Key_Space) {
        state_.SpaceHeld = 1;
        state_.SwitchTab = 1;
    } else if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        state_.SwitchSelect = 1;
    }
}

void SwitchInput::KeyUp() {
    state_.KeyReady = 1;
    state_.SpaceHeld = 0;
}

void SwitchInput::MouseDown() {
    state_.MouseHeld = 1;
}
void SwitchInput::MouseUp() {
    state_.MouseHeld = 0;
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
                if (!isModifierKey(key->key()))
                    logPress(loggedSwitch(key->key()), state_.KeyReady == 1);
                KeyDown(key->key());
            }
            break;
        }
        case QEvent::KeyRelease:
            // Every key-up re-arms, also one that a box took: the Enter that raised a box comes up
            // inside it, and the next switch press must count.
            if (!static_cast<const QKeyEvent*>(event)->isAutoRepeat()) {
                logRelease(loggedSwitch(static_cast<const QKeyEvent*>(event)->key()));
                KeyUp();
            }
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            // Anywhere in the window: a press on a button picture chooses it.
            logPress(LoggedSwitch::Mouse, true);
            // The second press of a double click holds the button down like the first.
            if (pressLandsOnSurface(static_cast<QWidget*>(watched), event))
                MouseDown();
            break;
        case QEvent::MouseButtonRelease:
            logRelease(LoggedSwitch::Mouse);
            // The release goes to the control that took the press, wherever the pointer is now.
            if (isSurface(watched))
                MouseUp();
            break;
        default:
            break;
    }
    return false;
}

}  // namespace vellaro
