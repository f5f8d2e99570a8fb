#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

class QButtonGroup;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace vellaro {

// The pieces every screen is built from. Places are in twips, converted once by twipsRect.

// The dialog font the screens' twips sizes were made for: Arial (Liberation Sans here), 8 points.
QFont dialogFont();
QFont boldArial(double points);

void paintBackground(QWidget* w, const QColor& colour);
// Text colour of a widget and of the labels inside it.
void paintText(QWidget* w, const QColor& colour);

// Shows the picture file at the label's size in device pixels: a shipped picture drawn again,
// sharp, any other scaled smoothly. False, and no picture, when the file cannot be read.
bool showPicture(QLabel* label, const QString& path);

// Names a control and puts it at its place.
void placeControl(QWidget* control, const char* name, const QRect& twips);

// A word-wrapping plain-text label ("<Space>" in a caption is no markup); an invalid colour
// keeps the container's text colour.
QLabel* makeLabel(QWidget* parent, const char* name, const QString& text, const QRect& twips,
                  const QColor& colour = QColor(),
                  Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop);
QLabel* makeLabel(QWidget* parent, const char* name, const QString& text, double left, double top,
                  double width, double height);

QPushButton* makeButton(QWidget* parent, const char* name, const QString& caption,
                        const QRect& twips);
QLineEdit* makeTextBox(QWidget* parent, const char* name, const QRect& twips);

// An outline rectangle that draws behind the controls created after it.
QFrame* makeOutline(QWidget* parent, const char* name, double left, double top, double width,
                    double height);

// Option groups use their controls' indices as button ids.
// Selects the button with index `index`; an index with no button leaves the group as it is.
void selectIndex(QButtonGroup* group, int index);

}  // namespace vellaro
