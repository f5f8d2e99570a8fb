#pragma once

#include <QColor>
#include <QFont>
#include <QString>

class QButtonGroup;
class QFrame;
class QLabel;
class QWidget;

namespace vellaro {

// The small pieces the carer screens are built from, placed in twips.

// The dialog font the screens' twips sizes were made for: Arial (Liberation Sans here), 8 points.
QFont dialogFont();
QFont boldArial(double points);

void paintBackground(QWidget* w, const QColor& colour);
// Text colour of a widget and of the labels inside it.
void paintText(QWidget* w, const QColor& colour);

QLabel* makeLabel(QWidget* parent, const char* name, const QString& text, double left, double top,
                  double width, double height);
// An outline rectangle that draws behind the controls created after it.
QFrame* makeOutline(QWidget* parent, const char* name, double left, double top, double width,
                    double height);

// Option groups use their controls' indices as button ids.
// Selects the button with index `index`; an index with no button leaves the group as it is.
void selectIndex(QButtonGroup* group, int index);

}  // namespace vellaro
