#pragma once

#include <QFrame>
#include <array>

#include "platform/AppFolders.h"

class QLabel;
class QPushButton;
class QGroupBox;

namespace vellaro {

// The main menu: the button panel, the logo, and room for the maintenance panels that open
// over the logo.
class MainMenuPanel final : public QFrame {
    Q_OBJECT
  public:
    MainMenuPanel(const AppFolders& folders, QWidget* parent);

    QFrame* FrameFileButtons;
    QLabel* ImLogo;
    QGroupBox* FramePlaylistMaintenance;

    QPushButton* CmdPlayAll;
    QPushButton* CmdSettings;
    QPushButton* CmdUserGuide;
    QPushButton* CmdQuit;
    QPushButton* CmdNewPlaylist;
    QPushButton* CmdEditPlaylist;
    QPushButton* CmdCopyPlaylist;
    QPushButton* CmdDeletePlaylist;
    QPushButton* CmdLang;
    // The program's own, in the free space under the logo.
    QPushButton* CmdSessionReport;
    QPushButton* CmdImportPlaylist;

    // The nine menu buttons in their tab order.
    std::array<QPushButton*, 9> tabOrder() const;
    void applyTabOrder();
};

}  // namespace vellaro
