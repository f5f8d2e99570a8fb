#include "base/Controls.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>

#include "base/ShippedFiles.h"
#include "base/Twips.h"

namespace vellaro {

QFont dialogFont() {
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(scaledPoints(8));
    return f;
}

QFont boldArial(double points) {
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(scaledPoints(points));
    f.setBold(true);
    return f;
}

void paintBackground(QWidget* w, const QColor& colour) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, colour);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

void paintText(QWidget* w, const QColor& colour) {
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, colour);
    w->setPalette(p);
}

bool showPicture(QLabel* label, const QString& path) {
    const qreal dpr = label->devicePixelRatioF();
    const QImage picture = pictures::pictureAt(path, (QSizeF(label->size()) * dpr).toSize());
    if (picture.isNull())
        return false;
    QPixmap pixmap = QPixmap::fromImage(picture);
    pixmap.setDevicePixelRatio(dpr);
    label->setPixmap(pixmap);
    return true;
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
    if (colour.isValid())
        paintText(label, colour);
    return label;
}

QLabel* makeLabel(QWidget* parent, const char* name, const QString& text, double left, double top,
                  double width, double height) {
    auto* label = makeLabel(parent, name, text, QRect());
    label->setGeometry(twipsRect(left, top, width, height));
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

QFrame* makeOutline(QWidget* parent, const char* name, double left, double top, double width,
                    double height) {
    auto* box = new QFrame(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setFrameShape(QFrame::Box);
    box->setFrameShadow(QFrame::Plain);
    box->setGeometry(twipsRect(left, top, width, height));
    return box;
}

void selectIndex(QButtonGroup* group, int index) {
    if (QAbstractButton* b = group->button(index))
        b->setChecked(true);
}

}  // namespace vellaro
