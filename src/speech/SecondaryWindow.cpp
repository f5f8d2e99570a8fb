#include "speech/SecondaryWindow.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>

#include "base/Focus.h"
#include "base/Twips.h"

namespace vellaro {

SecondaryWindow::SecondaryWindow(QWidget& main, std::function<void()> closed, const char* name,
                                 const QString& caption, double widthTwips, double heightTwips)
    : QWidget(nullptr, Qt::Window), main_(&main), closed_(std::move(closed)) {
    setObjectName(QString::fromLatin1(name));
    setWindowTitle(caption);
    setAttribute(Qt::WA_DeleteOnClose);
    // While it is open it is the only window shown; closing it must not end the program.
    setAttribute(Qt::WA_QuitOnClose, false);
    resize(twipsToPixels(widthTwips), twipsToPixels(heightTwips));
    // Discarded with the main window if that goes first.
    connect(&main, &QObject::destroyed, this, &QObject::deleteLater);
}

void SecondaryWindow::open() {
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const double left = centredOffset(pixelsToTwips(screen.width()), pixelsToTwips(width()));
    const double top = centredOffset(pixelsToTwips(screen.height()), pixelsToTwips(height()));
    move(screen.x() + twipsToPixels(left), screen.y() + twipsToPixels(top));
    pressButtonsWithReturn(this);
    show();
    focusFirstControl(this);
    if (main_)
        main_->hide();
}

void SecondaryWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    hide();
    if (main_)
        closed_();
}

}  // namespace vellaro
