#include "base/Focus.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QKeyEvent>
#include <QPushButton>
#include <QWidget>

namespace vellaro {

namespace {

bool isReturn(const QKeyEvent* key) {
    return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
}

class ReturnPresses final : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        auto* button = static_cast<QPushButton*>(watched);
        if (!isReturn(key))
            return false;
        if (key->isAutoRepeat())
            return true;
        if (event->type() == QEvent::KeyPress) {
            button->setDown(true);
        } else {
            // A release whose press went elsewhere (the Enter that answered a box) presses nothing.
            if (!button->isDown())
                return false;
            button->setDown(false);
            button->click();
        }
        return true;
    }
};

}  // namespace

bool canTakeFocus(const QWidget* control) {
    return control && control->isVisible() && control->isEnabled() &&
           control->focusPolicy() != Qt::NoFocus;
}

bool focusFirstControl(QWidget* screen) {
    for (QWidget* w = screen->nextInFocusChain(); w != screen; w = w->nextInFocusChain()) {
        if (screen->isAncestorOf(w) && canTakeFocus(w) && (w->focusPolicy() & Qt::TabFocus)) {
            w->setFocus(Qt::TabFocusReason);
            return true;
        }
    }
    return false;
}

void setTabChain(const QList<QWidget*>& controls) {
    for (qsizetype i = 0; i + 1 < controls.size(); ++i)
        QWidget::setTabOrder(controls[i], controls[i + 1]);
}

void tabToCheckedChoice(QButtonGroup* group) {
    auto follow = [group] {
        const QAbstractButton* checked = group->checkedButton();
        for (QAbstractButton* b : group->buttons()) {
            const Qt::FocusPolicy policy = b->focusPolicy();
            // With nothing checked, every choice stays a stop, as Qt has it.
            b->setFocusPolicy(!checked || b == checked ? Qt::FocusPolicy(policy | Qt::TabFocus)
                                                       : Qt::FocusPolicy(policy & ~Qt::TabFocus));
        }
    };
    QObject::connect(group, &QButtonGroup::buttonToggled, group, follow);
    follow();
}

void pressButtonsWithReturn(QWidget* root) {
    auto* presses = new ReturnPresses(root);
    const QList<QPushButton*> buttons = root->findChildren<QPushButton*>();
    for (QPushButton* b : buttons)
        b->installEventFilter(presses);
}

}  // namespace vellaro
