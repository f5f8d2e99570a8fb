#pragma once

class QWidget;

namespace vellaro {

// Puts a panel in the middle of its parent, computed in twips as the screens specify.
void centreInParent(QWidget* panel);

// Twips sizes of a widget, as the layout rules read them.
double widthTwips(const QWidget* w);
double heightTwips(const QWidget* w);

}  // namespace vellaro
