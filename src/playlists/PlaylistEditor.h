#pragma once

#include <QFrame>
#include <QStringList>
#include <functional>

class QLabel;
class QPushButton;
class QTimer;

namespace vellaro {

class FileDropListBox;
class FileChooser;
class FolderAdder;
struct MediaAddition;
class MediaProbe;
class MessageBoxes;
class Navigator;
class Playlists;
class WindowSizing;
struct RunState;

// The playlist editor: the carer drops songs and movies from the file manager onto the list,
// removes them by double-click, moves them, and saves the list to the playlist of
// state().PlaylistName.
class PlaylistEditor final : public QFrame {
    Q_OBJECT
  public:
    // `window` is the main window, which the editor fits to itself while it is open; `probe`
    // tells the kind of a file whose ending does not; `files` asks the carer for files.
    PlaylistEditor(RunState& state, Navigator& navigator, MessageBoxes& messages,
                   Playlists& playlists, WindowSizing& window, MediaProbe& probe,
                   FileChooser& files, QWidget* parent);

    // Shows the editor on the playlist of state().PlaylistName, in a window fitted to it, with
    // PlayList as it stands.
    void open();

    void fitWindowToEditor();
    void maximizeWindow();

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
    QPushButton* CmdAddSongs;
    QPushButton* CmdAddFolder;
    QPushButton* CmdExportPlaylist;
    // Over the list while a folder is looked through: how far it is, and Cancel.
    QFrame* FrameAddingFolder;
    QLabel* LabAddingFolder;
    QPushButton* CmdCancelAdding;

  private:
    void addDroppedFiles(const QStringList& names);
    void chooseSongs();
    void chooseFolder();
    // Looks through `folders` off the screen's thread; the editor waits behind the progress line.
    void addFolders(const QStringList& folders);
    void foldersAdded(const MediaAddition& addition, bool cancelled);
    void showAddingProgress();
    void setEditingEnabled(bool enabled);
    // Writes the list as it stands for another player, where and as the carer chooses.
    void exportToFile();
    // Appends what one step found and tells the carer in one message.
    void takeAddition(const MediaAddition& addition);
    void removeChosen();
    void moveChosen(int step);
    void clearList();
    void saveAndExit();
    void cancelEditing();
    void tell(const QString& message);

    RunState& state_;
    Navigator& navigator_;
    MessageBoxes& messages_;
    Playlists& playlists_;
    WindowSizing& window_;
    MediaProbe& probe_;
    FileChooser& files_;
    FolderAdder* adder_;
    QTimer* addingTicks_;
};

}  // namespace vellaro
