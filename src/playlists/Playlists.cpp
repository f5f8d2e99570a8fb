#include "playlists/Playlists.h"

#include "app/Vellaro.h"
#include "platform/MessageBoxes.h"
#include "playlists/PlaylistStore.h"

namespace vellaro {

void Playlists::CreateDefaultPlaylists() {
    const QString failure = PlaylistStore(window_.platform().appDir).CreateDefaultPlaylists();
    if (!failure.isEmpty())
        window_.platform().messages.show(failure);
}

void Playlists::LoadPlaylist() {
    RunState& s = window_.state();
    playList_ = PlaylistStore(window_.platform().appDir).load(s.PlaylistName).songs;
    s.Songs = playList_;
}

}  // namespace vellaro
