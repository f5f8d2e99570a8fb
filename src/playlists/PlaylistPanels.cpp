#include "playlists/PlaylistPanels.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "base/Controls.h"
#include "base/PanelPlacement.h"
#include "base/RunState.h"
#include "base/Twips.h"
#include "platform/MessageBoxes.h"
#include "platform/MessageText.h"
#include "playlists/ListBox.h"
#include "playlists/PlaylistEditor.h"
#include "playlists/PlaylistNames.h"
#include "playlists/Playlists.h"

namespace vellaro {

namespace {

const QColor kLabelColour = Qt::white;
constexpr Qt::Alignment kCentred = Qt::AlignHCenter | Qt::AlignTop;

// The panel's label says what to do with the list: a screen reader hears it as its description.
ListBox* makeNameList(QWidget* parent, const char* name, const QRect& twips, QLabel* label) {
    auto* list = new ListBox(parent);
    placeControl(list, name, twips);
    list->setAccessibleName(QStringLiteral("Playlists"));
    list->setAccessibleDescription(label->text());
    label->setBuddy(list);
    return list;
}

}  // namespace

MaintenancePanel::MaintenancePanel(const MaintenanceParts& parts, Screen screen, const char* name,
                                   const QString& title, QSize twips, const QColor& background)
    : QFrame(&parts.menu),
      menuButtons_(parts.menuButtons),
      navigator_(parts.navigator),
      messages_(parts.messages),
      playlists_(parts.playlists),
      screen_(screen) {
    setObjectName(QString::fromLatin1(name));
    setAccessibleName(title);
    setFrameShape(QFrame::NoFrame);
    paintBackground(this, background);
    resize(twipsToPixels(twips.width()), twipsToPixels(twips.height()));
    hide();
}

void MaintenancePanel::place() {
    const QWidget* buttons = &menuButtons_;
    const double width = widthTwips(buttons);
    const double left = pixelsToTwips(buttons->x()) + width + width / 4;
    const double top = pixelsToTwips(buttons->y()) + (heightTwips(buttons) - heightTwips(this)) / 2;
    move(twipsToPixels(left), twipsToPixels(top));
}

void MaintenancePanel::returnToMainMenu() {
    navigator_.closeOverMenu(screen_);
}

void MaintenancePanel::tell(const QString& message) {
    messages_.show(message, MessageButtons::Ok);
}

NewPlaylistPanel::NewPlaylistPanel(const MaintenanceParts& parts, RunState& state,
                                   PlaylistEditor& editor)
    : MaintenancePanel(parts, Screen::NewPlaylist, "FrameNewPlaylistName",
                       QStringLiteral("Create A New Playlist"), {3195, 2895}, QColor(0, 64, 64)),
      state_(state),
      editor_(editor) {
    LabNewPlaylistName =
        makeLabel(this, "LabNewPlaylistName",
                  QStringLiteral("Enter a name for your Playlist and then click \"Continue\""),
                  {120, 240, 2955, 720}, kLabelColour, kCentred);
    TextNewPlaylistName = makeTextBox(this, "TextNewPlaylistName", {240, 1080, 2715, 375});
    LabNewPlaylistName->setBuddy(TextNewPlaylistName);
    CmdSubmitNew =
        makeButton(this, "CmdSubmitNew", QStringLiteral("Continue"), {480, 1680, 2235, 450});
    CmdNewCancel =
        makeButton(this, "CmdNewCancel", QStringLiteral("Main Menu"), {480, 2280, 2235, 450});

    connect(CmdSubmitNew, &QPushButton::clicked, this, &NewPlaylistPanel::submit);
    connect(TextNewPlaylistName, &QLineEdit::returnPressed, CmdSubmitNew, &QPushButton::click);
    connect(CmdNewCancel, &QPushButton::clicked, this, &NewPlaylistPanel::returnToMainMenu);
}

void NewPlaylistPanel::open() {
    TextNewPlaylistName->clear();
    place();
    navigator_.openOverMenu(screen_);
}

void NewPlaylistPanel::submit() {
    // The name as typed: a name with spaces around it is refused, not quietly trimmed.
    const QString text = TextNewPlaylistName->text();
    const QString refusal = checkNewPlaylistName(text, playlists_.store().exists(text));
    if (!refusal.isEmpty()) {
        tell(refusal);
        return;
    }
    PlaylistEditor* editor = &editor_;
    editor->PlayList->clear();
    state_.PlaylistName = text;
    navigator_.enableMainMenu();
    editor->open();
}

ModifyPlaylistPanel::ModifyPlaylistPanel(const MaintenanceParts& parts, RunState& state,
                                         PlaylistEditor& editor)
    : MaintenancePanel(parts, Screen::ModifyPlaylist, "FrameModName",
                       QStringLiteral("Modify an Existing Playlist"), {3105, 2820},
                       QColor(0, 0, 128)),
      state_(state),
      editor_(editor) {
    LabModName = makeLabel(this, "LabModName",
                           QStringLiteral("DOUBLE CLICK on the playlist that you wish to modify"),
                           {120, 120, 2865, 540}, kLabelColour, kCentred);
    ListModname = makeNameList(this, "ListModname", {240, 720, 2625, 1440}, LabModName);
    CancelModname =
        makeButton(this, "CancelModname", QStringLiteral("Main Menu"), {480, 2280, 2145, 420});

    connect(ListModname, &ListBox::doubleClickedAnywhere, this, &ModifyPlaylistPanel::editChosen);
    connect(ListModname, &ListBox::chosenByKey, this, &ModifyPlaylistPanel::editChosen);
    connect(CancelModname, &QPushButton::clicked, this, &ModifyPlaylistPanel::returnToMainMenu);
}

void ModifyPlaylistPanel::open() {
    place();
    playlists_.fillModifyList();
    if (ListModname->count() == 0) {
        tell(QStringLiteral("No Playlists were found to modify"));
        return;
    }
    navigator_.openOverMenu(screen_);
}

void ModifyPlaylistPanel::editChosen() {
    const int row = ListModname->selectedRow();
    if (row < 0)
        return;
    state_.PlaylistName = ListModname->item(row)->text();
    Playlists& playlists = playlists_;
    playlists.loadPlaylist();
    // Plainly no playlist: an editor opened on it could only save over it.
    if (!playlists.loadRefused().isEmpty()) {
        tell(playlists.loadRefused());
        return;
    }
    state_.PlaylistChanged = false;
    editor_.open();
    if (playlists.loadTruncated()) {
        tell(QStringLiteral("This playlist has more than %1 entries. Only the first %1 were "
                            "loaded, and saving it keeps only those.")
                 .arg(kMaxPlaylistEntries));
    }
}

CopyPlaylistPanel::CopyPlaylistPanel(const MaintenanceParts& parts)
    : MaintenancePanel(parts, Screen::CopyPlaylist, "FrameCopyPlaylist",
                       QStringLiteral("Copy a Playlist"), {3150, 5250}, QColor(128, 64, 64)) {
    LabCopyPlaylist = makeLabel(this, "LabCopyPlaylist",
                                QStringLiteral("To duplicate a playlist, click on the playlist "
                                               "you wish to copy, and enter a new name below to "
                                               "name the copy."),
                                {120, 120, 2910, 1080}, kLabelColour, kCentred);
    ListCopyPlaylist =
        makeNameList(this, "ListCopyPlaylist", {240, 1260, 2670, 1995}, LabCopyPlaylist);
    LabCopyName = makeLabel(this, "LabCopyName", QStringLiteral("Enter the new playlist name here"),
                            {120, 3330, 2910, 480}, kLabelColour, kCentred);
    TextCopyPlaylist = makeTextBox(this, "TextCopyPlaylist", {240, 3840, 2670, 375});
    LabCopyName->setBuddy(TextCopyPlaylist);
    CmdCopyPlaylistFile =
        makeButton(this, "CmdCopyPlaylistFile", QStringLiteral("Continue"), {240, 4500, 1245, 450});
    CmdCopyPlaylistCancel = makeButton(this, "CmdCopyPlaylistCancel", QStringLiteral("Main Menu"),
                                       {1665, 4500, 1245, 450});

    connect(CmdCopyPlaylistFile, &QPushButton::clicked, this, &CopyPlaylistPanel::copyChosen);
    connect(CmdCopyPlaylistCancel, &QPushButton::clicked, this,
            &CopyPlaylistPanel::returnToMainMenu);
}

void CopyPlaylistPanel::open() {
    // The name box keeps what it held on an earlier visit.
    place();
    playlists_.fillCopyList();
    if (ListCopyPlaylist->count() == 0) {
        tell(QStringLiteral("No playlists were found to copy"));
        return;
    }
    navigator_.openOverMenu(screen_);
}

void CopyPlaylistPanel::copyChosen() {
    const QString name = TextCopyPlaylist->text();
    const int row = ListCopyPlaylist->selectedRow();
    Playlists& playlists = playlists_;
    const QString refusal = checkCopyPlaylist(name, playlists.store().exists(name), row >= 0);
    if (!refusal.isEmpty()) {
        tell(refusal);
        return;
    }
    const QString failure = playlists.store().copy(ListCopyPlaylist->item(row)->text(), name);
    if (!failure.isEmpty()) {
        tell(failure);
        return;
    }
    playlists.fillCopyList();
    TextCopyPlaylist->clear();
    tell(QStringLiteral("Playlist Copied"));
}

DeletePlaylistPanel::DeletePlaylistPanel(const MaintenanceParts& parts)
    : MaintenancePanel(parts, Screen::DeletePlaylist, "FrameDeletePlaylist",
                       QStringLiteral("Delete a Playlist"), {3420, 5730}, QColor(128, 0, 0)) {
    LabDeletePlaylist = makeLabel(this, "LabDeletePlaylist",
                                  QStringLiteral("DOUBLE CLICK on the playlist name to delete."),
                                  {120, 120, 3180, 540}, kLabelColour);
    ListDeletePlaylist =
        makeNameList(this, "ListDeletePlaylist", {240, 780, 2940, 4080}, LabDeletePlaylist);
    CmdDeleteCancel =
        makeButton(this, "CmdDeleteCancel", QStringLiteral("Main Menu"), {600, 5040, 2220, 450});

    connect(ListDeletePlaylist, &ListBox::doubleClickedAnywhere, this,
            &DeletePlaylistPanel::deleteChosen);
    connect(ListDeletePlaylist, &ListBox::chosenByKey, this, &DeletePlaylistPanel::deleteChosen);
    connect(CmdDeleteCancel, &QPushButton::clicked, this, &DeletePlaylistPanel::returnToMainMenu);
}

void DeletePlaylistPanel::open() {
    place();
    playlists_.fillDeleteList();
    if (ListDeletePlaylist->count() == 0) {
        tell(QStringLiteral("No playlists were found to delete"));
        return;
    }
    navigator_.openOverMenu(screen_);
}

void DeletePlaylistPanel::deleteChosen() {
    const int row = ListDeletePlaylist->selectedRow();
    if (row < 0) {
        tell(QStringLiteral("A file must be selected for deletion"));
        return;
    }
    const QString name = ListDeletePlaylist->item(row)->text();
    const MessageAnswer answer = messages_.show(
        QStringLiteral("Are you sure you want to delete the playlist ") + nameInMessage(name),
        MessageButtons::OkCancel);
    if (answer != MessageAnswer::Ok)
        return;
    Playlists& playlists = playlists_;
    const QString failure = playlists.store().remove(name);
    // The list shows what is on disk, also when the file could not be deleted.
    playlists.fillDeleteList();
    tell(failure.isEmpty()
             ? QStringLiteral("Playlist ") + nameInMessage(name) + QStringLiteral(" deleted")
             : failure);
}

}  // namespace vellaro
