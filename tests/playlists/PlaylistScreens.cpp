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
    removeAllPlaylists();
    window->ShowAndActivate();
}

QString PlaylistScreens::song(const QString& name) {
    const QString path = songs.path() + u'/' + name;
    QDir().mkpath(QFileInfo(path).path());
    writeFile(path, "sound");
    return path;
}

void PlaylistScreens::removeAllPlaylists() {
    const QStringList files = QDir(rig.appDir).entryList({QStringLiteral("*.pln")}, QDir::Files);
    for (const QString& file : files)
        QFile::remove(rig.appDir + u'/' + file);
}

QStringList PlaylistScreens::messages() const {
    QStringList texts;
    for (const ShownMessage& m : rig.messages.shown)
        texts.append(m.text);
    return texts;
}

bool PlaylistScreens::menuEnabled() const {
    const QList<QWidget*> buttons = window->mainMenuButtons();
    for (QWidget* b : buttons) {
        if (!b->isEnabled())
            return false;
    }
    return window->FramePlaylistName->ImLogo->isVisible();
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

QByteArray readFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

QStringList itemsOf(const QListWidget* list) {
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items.append(list->item(i)->text());
    return items;
}

int rowOf(const QListWidget* list, const QString& text) {
    const QList<QListWidgetItem*> found = list->findItems(text, Qt::MatchExactly);
    return found.isEmpty() ? -1 : list->row(found.first());
}

void clickRow(QListWidget* list, int row) {
    const QPoint at = list->visualItemRect(list->item(row)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
}

void doubleClickRow(QListWidget* list, int row) {
    const QPoint at = list->visualItemRect(list->item(row)).center();
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
}

void doubleClickBlank(QListWidget* list) {
    const QPoint at(list->viewport()->width() / 2, list->viewport()->height() - 2);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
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
