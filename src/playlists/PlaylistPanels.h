#pragma once

#include <QFrame>

#include "base/Navigator.h"

class QColor;
class QLabel;
class QLineEdit;
class QPushButton;

namespace vellaro {

class ListBox;
class MessageBoxes;
class PlaylistEditor;
class Playlists;
struct RunState;

// What the four playlist maintenance panels share: they stand beside the menu buttons where the
// logo was, and their "Main Menu" button goes back to the enabled menu. Each is built inside the
// window's main menu, which must exist already, and opens from its button of that menu.
struct MaintenanceParts {
    QWidget& menu;               // the main menu, which holds the panels
    const QWidget& menuButtons;  // the frame of its buttons, beside which they stand
    Navigator& navigator;
    MessageBoxes& messages;
    Playlists& playlists;
};
class MaintenancePanel : public QFrame {
    Q_OBJECT
  protected:
    // `title` names the panel to a screen reader: the caption of the menu button that opens it.
    MaintenancePanel(const MaintenanceParts& parts, Screen screen, const char* name,
                     const QString& title, QSize twips, const QColor& background);

    // Right of the menu buttons, centred on them; done each time the panel opens.
    void place();
    void returnToMainMenu();
    void tell(const QString& message);

    const QWidget& menuButtons_;
    Navigator& navigator_;
    MessageBoxes& messages_;
    Playlists& playlists_;
    const Screen screen_;
};

class NewPlaylistPanel final : public MaintenancePanel {
    Q_OBJECT
  public:
    // A new name opens the editor on an empty list.
    NewPlaylistPanel(const MaintenanceParts& parts, RunState& state, PlaylistEditor& editor);
    void open();

    QLabel* LabNewPlaylistName;
    QLineEdit* TextNewPlaylistName;
    QPushButton* CmdSubmitNew;
    QPushButton* CmdNewCancel;

  private:
    void submit();

    RunState& state_;
    PlaylistEditor& editor_;
};

class ModifyPlaylistPanel final : public MaintenancePanel {
    Q_OBJECT
  public:
    ModifyPlaylistPanel(const MaintenanceParts& parts, RunState& state, PlaylistEditor& editor);
    void open();

    QLabel* LabModName;
    ListBox* ListModname;
    QPushButton* CancelModname;

  private:
    void editChosen();

    RunState& state_;
    PlaylistEditor& editor_;
};

class CopyPlaylistPanel final : public MaintenancePanel {
    Q_OBJECT
  public:
    explicit CopyPlaylistPanel(const MaintenanceParts& parts);
    void open();

    QLabel* LabCopyPlaylist;
    ListBox* ListCopyPlaylist;
    QLabel* LabCopyName;
    QLineEdit* TextCopyPlaylist;
    QPushButton* CmdCopyPlaylistFile;
    QPushButton* CmdCopyPlaylistCancel;

  private:
    void copyChosen();
};

class DeletePlaylistPanel final : public MaintenancePanel {
    Q_OBJECT
  public:
    explicit DeletePlaylistPanel(const MaintenanceParts& parts);
    void open();

    QLabel* LabDeletePlaylist;
    ListBox* ListDeletePlaylist;
    QPushButton* CmdDeleteCancel;

  private:
    void deleteChosen();
};

}  // namespace vellaro
