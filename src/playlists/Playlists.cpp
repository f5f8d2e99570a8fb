#include "playlists/Playlists.h"

#include "app/Vellaro.h"
#include "platform/MessageBoxes.h"
#include "playlists/ListBox.h"
#include "playlists/PlaylistEditor.h"
#include "playlists/PlaylistPanels.h"

namespace vellaro {

Playlists::Playlists(Vellaro& window) : window_(window), store_(window.platform().appDir) {}

void Playlists::CreateDefaultPlaylists() {
    const QString failure = store_.CreateDefaultPlaylists();
    if (!failure.isEmpty())
        window_.platform().messages.show(failure, MessageButtons::Ok);
}

void Playlists::LoadPlaylist() {
    LoadedPlaylist loaded = store_.load(window_.state().PlaylistName);
    truncated_ = loaded.truncated;
    refused_ = loaded.refused;
    QListWidget* list = window_.FrameControl->PlayList;
    list->clear();
    list->addItems(loaded.songs);
    window_.state().Songs = std::move(loaded.songs);
}

bool Playlists::PlayListEmpty() const {
    return window_.FrameControl->PlayList->count() == 0;
}

bool Playlists::SavePlaylist() {
    const QListWidget* list = window_.FrameControl->PlayList;
    QStringList entries;
    entries.reserve(list->count());
    for (int i = 0; i < list->count(); ++i)
        entries.append(list->item(i)->text());
    const QString failure = store_.save(window_.state().PlaylistName, entries);
    if (failure.isEmpty())
        return true;
    window_.platform().messages.show(failure, MessageButtons::Ok);
    return false;
}

void Playlists::fillNames(QListWidget* list) const {
    list->clear();
    list->addItems(store_.names());
}

void Playlists::FillModifyList() {
    fillNames(window_.FrameModName->ListModname);
}

void Playlists::FillCopyList() {
    fillNames(window_.FrameCopyPlaylist->ListCopyPlaylist);
}

void Playlists::FillDeleteList() {
    fillNames(window_.FrameDeletePlaylist->ListDeletePlaylist);
}

}  // namespace vellaro
