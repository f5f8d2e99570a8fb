#pragma once

#include <QStringList>

namespace vellaro {

class Vellaro;

// The playlist procedures as the player uses them, on the playlists of the application
// directory.
class Playlists {
  public:
    explicit Playlists(Vellaro& window) : window_(window) {}

    // Writes the starter playlists when the directory holds none.
    void CreateDefaultPlaylists();
    // Reads the playlist PlaylistName into Songs and the editor's list.
    void LoadPlaylist();
    // True when the last load found no entry naming an existing file.
    bool PlayListEmpty() const { return playList_.isEmpty(); }

  private:
    Vellaro& window_;
    // The loaded copy of the current playlist that the editor shows.
    QStringList playList_;
};

}  // namespace vellaro
