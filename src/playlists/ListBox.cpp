#include "playlists/ListBox.h"

#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QUrl>

namespace vellaro {

ListBox::ListBox(QWidget* parent) : QListWidget(parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSortingEnabled(false);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
}

int ListBox::selectedRow() const {
    const QList<QListWidgetItem*> selected = selectedItems();
    return selected.isEmpty() ? -1 : row(selected.first());
}

void ListBox::mouseDoubleClickEvent(QMouseEvent* event) {
    QListWidget::mouseDoubleClickEvent(event);
    Q_EMIT doubleClickedAnywhere();
}

namespace {
bool isChoiceKey(int key) {
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
}
}  // namespace

void ListBox::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Delete || event->key() == Qt::Key_Backspace) {
        event->accept();
        if (!event->isAutoRepeat() && selectedRow() >= 0)
            Q_EMIT removalByKey();
        return;
    }
    // Space first selects the current line, as the list does with it.
    QListWidget::keyPressEvent(event);
    if (isChoiceKey(event->key()) && !event->isAutoRepeat())
        armedKey_ = event->key();
}

void ListBox::keyReleaseEvent(QKeyEvent* event) {
    // On the release, not the press: a held key's repetition would otherwise reach the box that
    // the choice may raise and answer it. A release whose press went elsewhere (the Enter that
    // answered a box) chooses nothing.
    if (event->isAutoRepeat() || event->key() != armedKey_) {
        QListWidget::keyReleaseEvent(event);
        return;
    }
    armedKey_ = 0;
    event->accept();
    if (selectedRow() >= 0)
        Q_EMIT chosenByKey();
}

void ListBox::focusOutEvent(QFocusEvent* event) {
    armedKey_ = 0;
    QListWidget::focusOutEvent(event);
}

FileDropListBox::FileDropListBox(QWidget* parent) : ListBox(parent) {
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
    setDragEnabled(false);
    setDropIndicatorShown(false);
}

void FileDropListBox::dragEnterEvent(QDragEnterEvent* event) {
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
    else
        event->ignore();
}

void FileDropListBox::dragMoveEvent(QDragMoveEvent* event) {
    // Every place in the list takes the drop: new entries always go to the end.
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
    else
        event->ignore();
}

void FileDropListBox::dropEvent(QDropEvent* event) {
    QStringList names;
    const QList<QUrl> urls = event->mimeData()->urls();
    for (const QUrl& url : urls) {
        if (url.isLocalFile())
            names.append(url.toLocalFile());
    }
    event->acceptProposedAction();
    Q_EMIT filesDropped(names);
}

}  // namespace vellaro
