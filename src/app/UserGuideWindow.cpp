#include "app/UserGuideWindow.h"

#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace vellaro {

UserGuideWindow* UserGuideWindow::openNew(QWidget& main, std::function<void()> closed,
                                          const QString& path) {
    auto* w = new UserGuideWindow(main, std::move(closed), path);
    w->open();
    return w;
}

UserGuideWindow::UserGuideWindow(QWidget& main, std::function<void()> closed, const QString& path)
    // 700 x 600 pixels: within the smallest screen the program runs on, with its title bar.
    : SecondaryWindow(main, std::move(closed), "FormUserGuide", QStringLiteral("User Guide"), 10500,
                      9000) {
    TextGuide = new QTextBrowser(this);
    TextGuide->setObjectName(QStringLiteral("TextGuide"));
    // The guide's links lead to its own sections; any other goes to the desktop.
    TextGuide->setOpenExternalLinks(true);
    TextGuide->setSource(QUrl::fromLocalFile(path));
    if (!TextGuide->documentTitle().isEmpty())
        setWindowTitle(TextGuide->documentTitle());
    TextGuide->setAccessibleName(windowTitle());

    // Where no window manager draws a close box, this is the way back.
    CmdCloseGuide = new QPushButton(QStringLiteral("Close"), this);
    CmdCloseGuide->setObjectName(QStringLiteral("CmdCloseGuide"));
    connect(CmdCloseGuide, &QPushButton::clicked, this, &QWidget::close);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(TextGuide);
    layout->addWidget(CmdCloseGuide, 0, Qt::AlignHCenter);
    TextGuide->setFocus();
}

}  // namespace vellaro
