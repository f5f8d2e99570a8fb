#pragma once

#include <QList>

class QButtonGroup;
class QWidget;

namespace vellaro {

// How the keyboard moves over the carer screens.

// Gives the focus to the first control of `screen` that Tab would reach. False when it has none.
bool focusFirstControl(QWidget* screen);
// Whether `control` can have the focus now: shown, enabled and taking it.
bool canTakeFocus(const QWidget* control);

// Tab walks `controls` in this order (the order of the screen), whatever order they were made in.
void setTabChain(const QList<QWidget*>& controls);

// Tab into the group lands on its checked choice, as arrows then move the choice: a Space on
// the first choice of the group would change the setting.
void tabToCheckedChoice(QButtonGroup* group);

// Return and Enter press the focused push button under `root` as Space does: down on the press,
// clicked on the release.
void pressButtonsWithReturn(QWidget* root);

}  // namespace vellaro
