#include "app/MainMenuPanel.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "base/Controls.h"
#include "base/Twips.h"

namespace vellaro {

MainMenuPanel::MainMenuPanel(const AppFolders& folders, QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("FrameMainMenu"));
    setFrameShape(QFrame::NoFrame);
    paintBackground(this, Qt::black);
    setGeometry(twipsRect(0, 0, 9870, 7785));
    setAccessibleName(QStringLiteral("Main Menu"));

    ImLogo = new QLabel(this);
    ImLogo->setObjectName(QStringLiteral("ImLogo"));
    ImLogo->setGeometry(twipsRect(5025, 1245, 3750, 5250));
    ImLogo->setScaledContents(true);
    showPicture(ImLogo, folders.find(QStringLiteral("aobj_logo.png")));
    ImLogo->setAccessibleName(QStringLiteral("Vellaro logo"));

    FrameFileButtons = new QFrame(this);
    FrameFileButtons->setObjectName(QStringLiteral("FrameFileButtons"));
    FrameFileButtons->setFrameShape(QFrame::NoFrame);
    paintBackground(FrameFileButtons, QColor(64, 64, 64));
    FrameFileButtons->setGeometry(twipsRect(480, 840, 3390, 6525));
    FrameFileButtons->setAccessibleName(QStringLiteral("Menu"));

    QWidget* f = FrameFileButtons;
    CmdPlayAll = makeButton(f, "CmdPlayAll", QStringLiteral("Play"), {555, 240, 2355, 495});
    CmdSettings = makeButton(f, "CmdSettings", QStringLiteral("Settings"), {555, 855, 2355, 495});
    CmdUserGuide =
        makeButton(f, "CmdUserGuide", QStringLiteral("User Guide"), {555, 1440, 2355, 495});
    CmdQuit = makeButton(f, "CmdQuit", QStringLiteral("Quit"), {555, 2040, 2355, 495});

    FramePlaylistMaintenance = new QGroupBox(QStringLiteral("Playlist Maintenance"), f);
    FramePlaylistMaintenance->setObjectName(QStringLiteral("FramePlaylistMaintenance"));
    FramePlaylistMaintenance->setGeometry(twipsRect(360, 2745, 2730, 2655));
    // A palette, not a style sheet: under a style sheet the buttons inside would lose the
    // window's font for the desktop's wider default, which clips their captions.
    paintText(FramePlaylistMaintenance, Qt::white);

    QWidget* g = FramePlaylistMaintenance;
    CmdNewPlaylist = makeButton(g, "CmdNewPlaylist", QStringLiteral("Create A New Playlist"),
                                {195, 375, 2355, 360});
    CmdEditPlaylist = makeButton(
        g, "CmdEditPlaylist", QStringLiteral("Modify an Existing Playlist"), {195, 915, 2355, 360});
    CmdCopyPlaylist =
        makeButton(g, "CmdCopyPlaylist", QStringLiteral("Copy a Playlist"), {195, 1455, 2355, 360});
    CmdDeletePlaylist = makeButton(g, "CmdDeletePlaylist", QStringLiteral("Delete a Playlist"),
                                   {195, 1995, 2355, 360});

    CmdLang =
        makeButton(f, "CmdLang", QStringLiteral("Language Customization"), {555, 5760, 2355, 495});

    // Under the logo, level with Language Customization.
    CmdSessionReport = makeButton(this, "CmdSessionReport", QStringLiteral("Session Report"),
                                  {5722, 6600, 2355, 495});
    // Under Session Report, as tall as the menu's other buttons: the button frame has no room
    // for one. Made last, so the older buttons keep their tab order.
    CmdImportPlaylist = makeButton(this, "CmdImportPlaylist", QStringLiteral("Import a Playlist"),
                                   {5722, 7200, 2355, 495});
}

std::array<QPushButton*, 9> MainMenuPanel::tabOrder() const {
    return {CmdPlayAll,      CmdSettings,     CmdUserGuide,      CmdQuit, CmdNewPlaylist,
            CmdEditPlaylist, CmdCopyPlaylist, CmdDeletePlaylist, CmdLang};
}

void MainMenuPanel::applyTabOrder() {
    auto order = tabOrder();
    for (size_t i = 0; i + 1 < order.size(); ++i)
        QWidget::setTabOrder(order[i], order[i + 1]);
}

}  // namespace vellaro
