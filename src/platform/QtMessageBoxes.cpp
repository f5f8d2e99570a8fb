#include "platform/QtMessageBoxes.h"

#include <QApplication>
#include <QMessageBox>

namespace vellaro {

QString messageBoxText(const QString& text) {
    QString out = text;
    out.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    out.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return out;
}

MessageAnswer QtMessageBoxes::show(const QString& text, MessageButtons buttons,
                                   const QString& title) {
    // Over the window that raised it, which is the active one: the main window, a secondary
    // window, or a box that is still open. A box of its own would be a top-level window that
    // Qt counts as the program's last one when it closes.
    QWidget* parent = QApplication::activeModalWidget();
    if (!parent)
        parent = QApplication::activeWindow();
    if (!parent)
        parent = owner_;
    QMessageBox box(parent);
    box.setWindowTitle(title);
    box.setText(messageBoxText(text));
    box.setTextFormat(Qt::PlainText);
    if (buttons == MessageButtons::Ok) {
        box.setStandardButtons(QMessageBox::Ok);
        box.setEscapeButton(QMessageBox::Ok);
    } else {
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        box.setEscapeButton(QMessageBox::Cancel);
    }
    // Enter is the select switch: it answers OK, unless OK would destroy something.
    box.setDefaultButton(buttons == MessageButtons::OkCancelDefaultCancel ? QMessageBox::Cancel
                                                                          : QMessageBox::Ok);
    return box.exec() == QMessageBox::Ok ? MessageAnswer::Ok : MessageAnswer::Cancel;
}

}  // namespace vellaro
