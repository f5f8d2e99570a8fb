#pragma once

#include <QFrame>

#include "base/Navigator.h"

class QColor;
class QLabel;
class QLineEdit;
class QPushButton;

namespace vellaro {

class ListBox;
class Vellaro;

// What the four playlist maintenance panels share: they stand beside the menu buttons where the
// logo was, and their "Main Menu" button goes back to the enabled menu. Each is built inside the
// window's main menu, which must exist already, and opens from its button of that menu.
class MaintenancePanel : public QFrame {
    Q_OBJECT
  protected:
    MaintenancePanel(Vellaro& window, Screen screen, const char* name, QSize twips,
                     const QColor& background);

    // Right of the menu buttons, centred on them; done each time the panel opens.
    void place();
    void ReturnToMainMenu();
    void tell(const QString& message);

    Vellaro& window_;
    const Screen screen_;
};

class NewPlaylistPanel final : public MaintenancePanel {
    Q_OBJECT
  public:
    explicit NewPlaylistPanel(Vellaro& window);

    QLabel* LabNewPlaylistName;
    QLineEdit* TextNewPlaylistName;
    QPushButton* CmdSubmitNew;
    QPushButton* CmdNewCancel;

  private:
    void Open();
    void Submit();
};

class ModifyPlaylistPanel final : public MaintenancePanel {
    Q_OBJECT
  public:
    explicit ModifyPlaylistPanel(Vellaro& window);

    QLabel* LabModName;
    ListBox* ListModname;
    QPushButton* CancelModname;

  private:
    void Open();
    void EditChosen();
};

class CopyPlaylistPanel final : public MaintenancePanel {
    Q_OBJECT
  public:
    explicit CopyPlaylistPanel(Vellaro& window);

    QLabel* LabCopyPlaylist;
    ListBox* ListCopyPlaylist;
    QLabel* LabCopyName;
    QLineEdit* TextCopyPlaylist;
    QPushButton* CmdCopyPlaylistFile;
    QPushButton* CmdCopyPlaylistCancel;

  private:
    void Open();
    void CopyChosen();
};

class DeletePlaylistPanel final : public MaintenancePanel {
    Q_OBJECT
  public:
    explicit DeletePlaylistPanel(Vellaro& window);

    QLabel* LabDeletePlaylist;
    ListBox* ListDeletePlaylist;
    QPushButton* CmdDeleteCancel;

  private:
    void Open();
    void DeleteChosen();
};

}  // namespace vellaro
