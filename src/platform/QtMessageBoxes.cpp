#include "platform/QtMessageBoxes.h"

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
    QMessageBox box(owner_);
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
    // Enter is the select switch: it answers OK.
    box.setDefaultButton(QMessageBox::Ok);
    return box.exec() == QMessageBox::Ok ? MessageAnswer::Ok : MessageAnswer::Cancel;
}

}  // namespace vellaro
