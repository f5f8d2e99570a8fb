#include "Input.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>

namespace vellaro::test {

namespace {

QWidget* keyTarget() {
    if (QWidget* w = QApplication::focusWidget())
        return w;
    if (QWidget* w = QApplication::activeWindow())
        return w;
    const auto tops = QApplication::topLevelWidgets();
    for (QWidget* w : tops)
        if (w->isVisible())
            return w;
    return nullptr;
}

void sendKey(QEvent::Type type, int key, Qt::KeyboardModifiers modifiers, bool autoRepeat) {
    QWidget* target = keyTarget();
    if (!target)
        return;
    QString text;
    if (key == Qt::Key_Space)
        text = QStringLiteral(" ");
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        text = QStringLiteral("\r");
    QKeyEvent event(type, key, modifiers, text, autoRepeat);
    QApplication::sendEvent(target, &event);
}

void sendMouse(QEvent::Type type, QWidget* target, Qt::MouseButton button) {
    QPointF local(target->width() / 2.0, target->height() / 2.0);
    QPointF global = target->mapToGlobal(local);
    Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::MouseButtons(button)
                                                             : Qt::MouseButtons(Qt::NoButton);
    QMouseEvent event(type, local, global, button, held, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

}  // namespace

void keyDown(int key, Qt::KeyboardModifiers modifiers, bool autoRepeat) {
    sendKey(QEvent::KeyPress, key, modifiers, autoRepeat);
}
void keyUp(int key, Qt::KeyboardModifiers modifiers, bool autoRepeat) {
    sendKey(QEvent::KeyRelease, key, modifiers, autoRepeat);
}
void mouseDown(QWidget* target, Qt::MouseButton button) {
    sendMouse(QEvent::MouseButtonPress, target, button);
}
void mouseUp(QWidget* target, Qt::MouseButton button) {
    sendMouse(QEvent::MouseButtonRelease, target, button);
}
void mouseMove(QWidget* target) {
    sendMouse(QEvent::MouseMove, target, Qt::NoButton);
}

void tapKey(int key) {
    keyDown(key);
    keyUp(key);
}

void click(QWidget* target) {
    mouseDown(target);
    mouseUp(target);
}

void answerNextBox(int key, std::function<void(QWidget* box)> look) {
    auto* poll = new QTimer;
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, [poll, key, look = std::move(look)] {
        QWidget* box = QApplication::activeModalWidget();
        if (!box || !box->isVisible())
            return;
        // A busy machine shows the box before it takes the focus; a key sent before then
        // would go to the window behind it, as a real key would.
        QWidget* focus = QApplication::focusWidget();
        if (!focus || (focus != box && !box->isAncestorOf(focus)))
            return;
        poll->stop();
        poll->deleteLater();
        if (look)
            look(box);
        tapKey(key);
    });
    poll->start();
}

}  // namespace vellaro::test
