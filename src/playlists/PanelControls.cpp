#include "playlists/PanelControls.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/Twips.h"

namespace vellaro {

void paintBackground(QWidget* widget, const QColor& colour) {
    QPalette p = widget->palette();
    p.setColor(QPalette::Window, colour);
    widget->setPalette(p);
    widget->setAutoFillBackground(true);
}

void placeControl(QWidget* control, const char* name, const QRect& twips) {
    control->setObjectName(QString::fromLatin1(name));
    control->setGeometry(twipsRect(twips.x(), twips.y(), twips.width(), twips.height()));
}

QLabel* makeLabel(QWidget* parent, const char* name, const QString& text, const QRect& twips,
                  const QColor& colour, Qt::Alignment alignment) {
    auto* label = new QLabel(text, parent);
    placeControl(label, name, twips);
    label->setWordWrap(true);
    label->setAlignment(alignment);
    label->setTextFormat(Qt::PlainText);
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, colour);
    label->setPalette(p);
    return label;
}

QPushButton* makeButton(QWidget* parent, const char* name, const QString& caption,
                        const QRect& twips) {
    auto* button = new QPushButton(caption, parent);
    placeControl(button, name, twips);
    return button;
}

QLineEdit* makeTextBox(QWidget* parent, const char* name, const QRect& twips) {
    auto* box = new QLineEdit(parent);
    placeControl(box, name, twips);
    return box;
}

}  // namespace vellaro
