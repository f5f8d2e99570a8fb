#pragma once

#include <Qt>
#include <functional>

class QWidget;

namespace vellaro::test {

// Real Qt input events, delivered as the window system would: keys to the focused widget (or
// the active window), mouse buttons to a widget. Application-wide filters see them first.
void keyDown(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, bool autoRepeat = false);
void keyUp(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, bool autoRepeat = false);
void mouseDown(QWidget* target, Qt::MouseButton button = Qt::LeftButton);
void mouseUp(QWidget* target, Qt::MouseButton button = Qt::LeftButton);
// The pointer moving over the middle of `target` with no button held.
void mouseMove(QWidget* target);

// A press and release of a key, as a switch gives them.
void tapKey(int key);
// A left click on a control.
void click(QWidget* target);

// Once a real box is open, a tap of `key` on it, from inside the box's own event loop; `look`
// sees the box first.
void answerNextBox(int key, std::function<void(QWidget* box)> look = {});

}  // namespace vellaro::test
