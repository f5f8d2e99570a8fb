#include "app/UserGuideWindow.h"

#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <optional>

#include "drawings/ShippedPictures.h"
#include "platform/RegularFile.h"

namespace vellaro {

namespace {

// The guide's page and its pictures are read as every file of the program is: a pipe or a
// device in their place shows nothing instead of holding the program.
class GuideBrowser final : public QTextBrowser {
  public:
    using QTextBrowser::QTextBrowser;

    QVariant loadResource(int type, const QUrl& name) override {
        if (!name.isLocalFile())
            return QTextBrowser::loadResource(type, name);
        const std::optional<QByteArray> bytes =
            readRegularFile(name.toLocalFile(), pictures::kMaxPictureFileBytes);
        // Bytes, as Qt's own reader gives them: the page's text is decoded by its own charset.
        return bytes ? QVariant(*bytes) : QVariant();
    }
};

}  // namespace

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
    TextGuide = new GuideBrowser(this);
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
