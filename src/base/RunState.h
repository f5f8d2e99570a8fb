#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace vellaro {

// How the session in the player is to end at its loops' next check: not yet, for good (back to
// the main menu), or with the picker for another playlist.
enum class SessionEnd { None, Over, ChangePlaylist };

// The run state that several subsystems share. The window owns the one instance; a flag stays
// set until a consumer clears it.
struct RunState {
    // Switch input
    bool SwitchTab = false;
    bool SwitchSelect = false;
    bool KeyReady = false;
    bool SpaceHeld = false;
    bool MouseHeld = false;

    // Buttons and scanning
    qint16 ActionCode = 0;
    qint16 HoverButton = 0;
    bool QuietScan = false;
    double ScanTimer = 0;

    // Play session. Songs holds entries 1..songCount() at list positions 0..songCount()-1.
    QStringList Songs;
    qint16 songCount() const { return static_cast<qint16>(Songs.size()); }
    qint16 SongIndex = 0;
    bool CdMode = false;
    SessionEnd Ending = SessionEnd::None;
    bool sessionOver() const { return Ending == SessionEnd::Over; }
    bool playlistChangeRequested() const { return Ending == SessionEnd::ChangePlaylist; }
    bool QuitClicked = false;
    bool SpeechDone = false;
    QString PlaylistName;

    // Playlist editor
    bool PlaylistChanged = false;
};

}  // namespace vellaro
