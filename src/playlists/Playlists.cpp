#include "playlists/Playlists.h"

#include <QListWidget>

#include "base/RunState.h"
#include "platform/MessageBoxes.h"
#include "playlists/ListBox.h"

namespace vellaro {

Playlists::Playlists(RunState& state, MessageBoxes& messages, const AppFolders& folders)
    : state_(state), messages_(messages), store_(folders) {}

void Playlists::setLists(QListWidget* playList, QListWidget* modify, QListWidget* copy,
                         QListWidget* remove) {
    playList_ = playList;
    modifyList_ = modify;
    copyList_ = copy;
    deleteList_ = remove;
}

void Playlists::createDefaultPlaylists() {
    const QString failure = store_.createDefaultPlaylists();
    if (!failure.isEmpty())
        messages_.show(failure, MessageButtons::Ok);
}

void Playlists::loadPlaylist() {
    const LoadedPlaylist& loaded = read(state_.PlaylistName);
    truncated_ = loaded.truncated;
    refused_ = loaded.refused;
    QListWidget* list = playList_;
    list->clear();
    list->addItems(loaded.songs);
    state_.Songs = loaded.songs;
}

void Playlists::beginChoice() {
    choosing_ = true;
    readName_.clear();
}

void Playlists::endChoice() {
    choosing_ = false;
    readName_.clear();
    read_ = {};
}

const LoadedPlaylist& Playlists::read(const QString& name) {
    // The stamp first: a change made while the file is read shows at the next look.
    const FileStamp stamp = store_.stamp(name);
    if (choosing_ && !readName_.isEmpty() && name == readName_ && stamp == readStamp_)
        return read_;
    read_ = store_.load(name);
    readName_ = choosing_ ? name : QString();
    readStamp_ = stamp;
    return read_;
}

bool Playlists::playListEmpty() const {
    return playList_->count() == 0;
}

bool Playlists::savePlaylist() {
    const QListWidget* list = playList_;
    QStringList entries;
    entries.reserve(list->count());
    for (int i = 0; i < list->count(); ++i)
        entries.append(list->item(i)->text());
    const QString failure = store_.save(state_.PlaylistName, entries);
    if (failure.isEmpty())
        return true;
    messages_.show(failure, MessageButtons::Ok);
    return false;
}

void Playlists::fillNames(QListWidget* list) const {
    list->clear();
    list->addItems(store_.names());
}

void Playlists::fillModifyList() {
    fillNames(modifyList_);
}

void Playlists::fillCopyList() {
    fillNames(copyList_);
}

void Playlists::fillDeleteList() {
    fillNames(deleteList_);
}

}  // namespace vellaro
