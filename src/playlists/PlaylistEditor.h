#pragma once

#include <QFrame>
#include <QStringList>
#include <functional>

class QLabel;
class QPushButton;

namespace vellaro {

class FileDropListBox;
class MessageBoxes;
class Navigator;
class Playlists;
class WindowSizing;
struct RunState;

// The playlist editor: the carer drops media files from the file manager onto the list, removes
// them by double-click, moves them, and saves the list to the playlist of state().PlaylistName.
class PlaylistEditor final : public QFrame {
    Q_OBJECT
  public:
    // `window` is the main window, which the editor fits to itself while it is open.
    PlaylistEditor(RunState& state, Navigator& navigator, MessageBoxes& messages,
                   Playlists& playlists, WindowSizing& window, QWidget* parent);

    // Shows the editor on the playlist of state().PlaylistName, in a window fitted to it, with
    // PlayList as it stands.
    void Open();

    void FitWindowToEditor();
    void MaximizeWindow();

    QFrame* FrameHoldPlaylist;
    QLabel* LabDispPlaylist;
    QLabel* LabShowName;
    QLabel* LabInstructions;
    FileDropListBox* PlayList;
    QPushButton* CmdMoveUp;
    QPushButton* CmdMoveDown;
    QPushButton* CmdClear;
    QPushButton* CmdPlaylistSave;
    QPushButton* CmdPlayCancel;

  private:
    void AddDroppedFiles(const QStringList& names);
    void RemoveChosen();
    void MoveChosen(int step);
    void ClearList();
    void SaveAndExit();
    void CancelEditing();
    void tell(const QString& message);

    RunState& state_;
    Navigator& navigator_;
    MessageBoxes& messages_;
    Playlists& playlists_;
    WindowSizing& window_;
};

}  // namespace vellaro
