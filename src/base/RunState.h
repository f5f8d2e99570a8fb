#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace vellaro {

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
    bool SessionOver = false;
    bool PlaylistChangeRequested = false;
    bool QuitClicked = false;
    bool SpeechDone = false;
    QString PlaylistName;

    // Playlist editor
    bool PlaylistChanged = false;
};

}  // namespace vellaro
