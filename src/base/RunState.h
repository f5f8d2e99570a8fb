#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace vellaro {

// The run state that several subsystems share. The window owns the one instance; every flag is
// 0 or 1 and stays set until a consumer clears it.
struct RunState {
    // Switch input
    qint16 SwitchTab = 0;
    qint16 SwitchSelect = 0;
    qint16 KeyReady = 0;
    qint16 SpaceHeld = 0;
    qint16 MouseHeld = 0;

    // Buttons and scanning
    qint16 ActionCode = 0;
    qint16 HoverButton = 0;
    qint16 QuietScan = 0;
    double ScanTimer = 0;

    // Play session. Songs holds entries 1..songCount() at list positions 0..songCount()-1.
    QStringList Songs;
    qint16 songCount() const { return static_cast<qint16>(Songs.size()); }
    qint16 SongIndex = 0;
    qint16 CdMode = 0;
    qint16 SessionOver = 0;
    qint16 PlaylistChangeRequested = 0;
    qint16 QuitClicked = 0;
    qint16 SpeechDone = 0;
    QString PlaylistName;

    // Playlist editor
    qint16 PlaylistChanged = 0;
};

}  // namespace vellaro
