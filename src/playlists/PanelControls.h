#pragma once

#include <QColor>
#include <QRect>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace vellaro {

// Builders for the carer screens' controls; every place is given in twips.

void paintBackground(QWidget* widget, const QColor& colour);

// A word-wrapping label with its text in `colour` on its container's background.
QLabel* makeLabel(QWidget* parent, const char* name, const QString& text, const QRect& twips,
                  const QColor& colour, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop);

QPushButton* makeButton(QWidget* parent, const char* name, const QString& caption,
                        const QRect& twips);

QLineEdit* makeTextBox(QWidget* parent, const char* name, const QRect& twips);

// Names a control and puts it at its place.
void placeControl(QWidget* control, const char* name, const QRect& twips);

}  // namespace vellaro
