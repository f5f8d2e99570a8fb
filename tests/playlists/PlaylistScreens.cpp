#include "PlaylistScreens.h"

#include <QApplication>
#include <QDropEvent>
#include <QLabel>
#include <QMimeData>
#include <QTest>
#include <QUrl>

#include "app/MainMenuPanel.h"

namespace vellaro::test {

PlaylistScreens::PlaylistScreens() : window(rig.makeWindow()) {
    // A run of the program from the build tree leaves its playlists there; these tests start
    // from none, so activation writes the starters.
    rig.removeAllPlaylists();
    window->showAndActivate();
}

QString PlaylistScreens::song(const QString& name) {
    const QString path = songs.path() + u'/' + name;
    QDir().mkpath(QFileInfo(path).path());
    writeFile(path, "sound");
    return path;
}

bool PlaylistScreens::menuEnabled() const {
    const QList<QWidget*> buttons = window->mainMenuButtons();
    for (QWidget* b : buttons) {
        if (!b->isEnabled())
            return false;
    }
    return window->FrameMainMenu->ImLogo->isVisible();
}

bool dropUrls(QListWidget* list, const QList<QUrl>& urls) {
    QWidget* target = list->viewport();
    const QPoint at(target->width() / 2, target->height() / 2);
    QMimeData data;
    data.setUrls(urls);
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    if (!enter.isAccepted())
        return false;
    QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &move);
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    return drop.isAccepted();
}

bool dropFiles(QListWidget* list, const QStringList& paths) {
    QList<QUrl> urls;
    for (const QString& path : paths)
        urls.append(QUrl::fromLocalFile(path));
    return dropUrls(list, urls);
}

}  // namespace vellaro::test
