#pragma once

#include "playlists/PlaylistStore.h"

class QListWidget;

namespace vellaro {

class MessageBoxes;
struct RunState;

// The playlist procedures of the window: they work on state().PlaylistName, state().Songs and
// the editor's list PlayList, which also serves as the loaded copy of the current playlist.
class Playlists {
  public:
    Playlists(RunState& state, MessageBoxes& messages, const AppFolders& folders);

    // The lists it fills: the editor's PlayList and the name lists of the Modify, Copy and
    // Delete panels, which are made after it.
    void setLists(QListWidget* playList, QListWidget* modify, QListWidget* copy,
                  QListWidget* remove);

    // Writes the starter playlists when the application directory holds none; a failure to
    // write them is told.
    void createDefaultPlaylists();

    // Reads the playlist state().PlaylistName into state().Songs and PlayList, keeping only
    // entries that name an existing regular file, at most kMaxPlaylistEntries of them. Says
    // nothing: the player may be in the hands of a switch user, who cannot answer a message.
    void loadPlaylist();

    // Between these two calls (the picker's choice: the songs pane, the choice, the player's
    // set-up) each playlist file is read once, and read again only if it changed meanwhile.
    // Outside them every read goes to the file, so that a song removed since is noticed.
    void beginChoice();
    void endChoice();
    // The playlist `name` as read, or as read already during the choice.
    const LoadedPlaylist& read(const QString& name);
    // The last loadPlaylist left entries out because the playlist was longer than the limit.
    bool loadTruncated() const { return truncated_; }
    // The last loadPlaylist found a file far larger than a playlist can be and read none of it:
    // the message for the carer, or "".
    const QString& loadRefused() const { return refused_; }
    // Nothing was loaded or is left in the editor's list: nothing can be played.
    bool playListEmpty() const;

    // Writes PlayList to the playlist state().PlaylistName, replacing the old file only when
    // the whole new one is written. False after telling the carer why it could not be saved.
    bool savePlaylist();

    void fillModifyList();
    void fillCopyList();
    void fillDeleteList();

    const PlaylistStore& store() const { return store_; }

  private:
    void fillNames(QListWidget* list) const;

    RunState& state_;
    MessageBoxes& messages_;
    PlaylistStore store_;
    QListWidget* playList_ = nullptr;
    QListWidget* modifyList_ = nullptr;
    QListWidget* copyList_ = nullptr;
    QListWidget* deleteList_ = nullptr;
    bool truncated_ = false;
    QString refused_;
    // The last read, kept during a choice.
    bool choosing_ = false;
    QString readName_;
    FileStamp readStamp_;
    LoadedPlaylist read_;
};

}  // namespace vellaro
