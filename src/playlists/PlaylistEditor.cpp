#include "playlists/PlaylistEditor.h"

#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "base/Controls.h"
#include "base/Focus.h"
#include "base/Navigator.h"
#include "base/PanelPlacement.h"
#include "base/RunState.h"
#include "base/Twips.h"
#include "base/WindowSizing.h"
#include "platform/FileChooser.h"
#include "platform/MessageBoxes.h"
#include "platform/MessageText.h"
#include "platform/SafeSave.h"
#include "playlists/FolderAdder.h"
#include "playlists/ListBox.h"
#include "playlists/MediaAddition.h"
#include "playlists/MediaKinds.h"
#include "playlists/PlaylistExport.h"
#include "playlists/Playlists.h"

namespace vellaro {

namespace {

constexpr double kLabelPoints = 9.75;

enum class DropVerdict { Skip, Add, Refuse };

// A known ending decides without opening the file; any other name is looked into. Names of four
// characters or fewer are passed over without a word.
DropVerdict judgeDroppedName(const QString& name, MediaProbe& probe) {
    if (name.size() <= 4)
        return DropVerdict::Skip;
    return mediaKindOf(name, probe) == MediaKind::Unplayable ? DropVerdict::Refuse
                                                             : DropVerdict::Add;
}

QString refusalMessage(const QString& name) {
    // The CR shows as a line break in the message box.
    return QStringLiteral("The file ") + nameInMessage(name) +
           QStringLiteral(" is not readable by this program") + u'\r' +
           QStringLiteral("The file must be a song or movie, such as ") + knownEndingsText();
}

QString lineBreakMessage(const QString& name) {
    return QStringLiteral("The file ") + nameInMessage(name) +
           QStringLiteral(" cannot be added to a playlist because its name holds a line break");
}

void setPoints(QWidget* widget, double points) {
    QFont font = widget->font();
    font.setPointSizeF(scaledPoints(points));
    widget->setFont(font);
}

}  // namespace

PlaylistEditor::PlaylistEditor(RunState& state, Navigator& navigator, MessageBoxes& messages,
                               Playlists& playlists, WindowSizing& window, MediaProbe& probe,
                               FileChooser& files, QWidget* parent)
    : QFrame(parent),
      state_(state),
      navigator_(navigator),
      messages_(messages),
      playlists_(playlists),
      window_(window),
      probe_(probe),
      files_(files),
      adder_(new FolderAdder(probe, this)),
      addingTicks_(new QTimer(this)) {
    setObjectName(QStringLiteral("FrameEditor"));
    setAccessibleName(QStringLiteral("Playlist Editor"));
    setFrameShape(QFrame::NoFrame);
    paintBackground(this, QColor(64, 0, 0));
    resize(twipsToPixels(8535), twipsToPixels(8775));
    hide();

    FrameHoldPlaylist = new QFrame(this);
    placeControl(FrameHoldPlaylist, "FrameHoldPlaylist", {480, 360, 7500, 7065});
    FrameHoldPlaylist->setFrameShape(QFrame::NoFrame);
    paintBackground(FrameHoldPlaylist, QColor(0, 64, 64));
    FrameHoldPlaylist->setAccessibleName(QStringLiteral("Playlist"));

    QWidget* hold = FrameHoldPlaylist;
    LabDispPlaylist = makeLabel(hold, "LabDispPlaylist", QStringLiteral("Playlist Name "),
                                {315, 240, 1500, 300}, Qt::white);
    LabShowName = makeLabel(hold, "LabShowName", QString(), {1815, 240, 5370, 300}, Qt::white);
    LabInstructions = makeLabel(
        hold, "LabInstructions",
        QStringLiteral(
            "To add songs, open the file manager of your desktop (often called "
            "\"Files\") and navigate to the folder where your music resides. "
            "DRAG & DROP the files to the box below.  "
            "To remove the file, DOUBLE CLICK on the file in the box.  From the keyboard, "
            "select it and press Delete.  Valid files are "
            "songs and movies: .mp3, .wav, .wma, .mid, .flac, .ogg, .opus, .m4a, "
            ".mp4, .mkv, .webm, .avi, .mpg, .wmv and more"),
        {315, 600, 6870, 1380}, Qt::cyan);
    for (QLabel* label : {LabDispPlaylist, LabShowName, LabInstructions})
        setPoints(label, kLabelPoints);
    LabShowName->setWordWrap(false);

    PlayList = new FileDropListBox(hold);
    placeControl(PlayList, "PlayList", {315, 2040, 6870, 3960});
    // The instructions are too long for a name; they describe the list instead.
    PlayList->setAccessibleName(QStringLiteral("Songs in the playlist"));
    PlayList->setAccessibleDescription(LabInstructions->text());
    // The row under the list holds four buttons of one width, "Clear Playlist" at the right;
    // "Add Songs..." takes the third place.
    constexpr int kRowTop = 6240, kRowWidth = 1620, kRowStep = 1750;
    CmdMoveUp = makeButton(hold, "CmdMoveUp", QStringLiteral("Move Song Up"),
                           {315, kRowTop, kRowWidth, 495});
    CmdMoveDown = makeButton(hold, "CmdMoveDown", QStringLiteral("Move Song Down"),
                             {315 + kRowStep, kRowTop, kRowWidth, 495});
    CmdClear = makeButton(hold, "CmdClear", QStringLiteral("Clear Playlist"),
                          {315 + 3 * kRowStep, kRowTop, kRowWidth, 495});

    // "&&" shows one plain ampersand and marks no access key. Raised a little from the foot,
    // so that the row under them keeps a margin from the window's edge.
    constexpr int kFootTop = 7545;
    CmdPlaylistSave = makeButton(this, "CmdPlaylistSave", QStringLiteral("Save Playlist && Exit"),
                                 {480, kFootTop, 2700, 615});
    CmdPlayCancel =
        makeButton(this, "CmdPlayCancel", QStringLiteral("Cancel"), {5280, kFootTop, 2700, 615});

    // In the row under the list, third of four.
    CmdAddSongs = makeButton(hold, "CmdAddSongs", QStringLiteral("Add Songs..."),
                             {315 + 2 * kRowStep, kRowTop, kRowWidth, 495});
    // Between the two buttons that close the editor, and under it.
    CmdAddFolder = makeButton(this, "CmdAddFolder", QStringLiteral("Add Folder..."),
                              {3300, kFootTop, 1860, 615});
    CmdExportPlaylist = makeButton(this, "CmdExportPlaylist", QStringLiteral("Export Playlist..."),
                                   {3300, kFootTop + 705, 1860, 405});

    // Row by row, as the screen reads.
    setTabChain({PlayList, CmdMoveUp, CmdMoveDown, CmdAddSongs, CmdClear, CmdPlaylistSave,
                 CmdAddFolder, CmdPlayCancel, CmdExportPlaylist});

    // Over the middle of the list, which cannot change while a folder is looked through.
    FrameAddingFolder = new QFrame(this);
    placeControl(FrameAddingFolder, "FrameAddingFolder", {795, 3600, 6870, 900});
    FrameAddingFolder->setFrameShape(QFrame::Box);
    paintBackground(FrameAddingFolder, QColor(0, 0, 64));
    LabAddingFolder = makeLabel(FrameAddingFolder, "LabAddingFolder", QString(),
                                {150, 120, 4800, 660}, Qt::white, Qt::AlignLeft | Qt::AlignVCenter);
    setPoints(LabAddingFolder, kLabelPoints);
    CmdCancelAdding = makeButton(FrameAddingFolder, "CmdCancelAdding", QStringLiteral("Cancel"),
                                 {5220, 150, 1500, 600});
    FrameAddingFolder->hide();
    connect(CmdCancelAdding, &QPushButton::clicked, adder_, &FolderAdder::cancel);
    connect(adder_, &FolderAdder::finished, this, &PlaylistEditor::foldersAdded);
    addingTicks_->setInterval(200);
    connect(addingTicks_, &QTimer::timeout, this, &PlaylistEditor::showAddingProgress);

    connect(CmdAddSongs, &QPushButton::clicked, this, &PlaylistEditor::chooseSongs);
    connect(CmdAddFolder, &QPushButton::clicked, this, &PlaylistEditor::chooseFolder);
    connect(CmdExportPlaylist, &QPushButton::clicked, this, &PlaylistEditor::exportToFile);
    connect(PlayList, &FileDropListBox::filesDropped, this, &PlaylistEditor::addDroppedFiles);
    connect(PlayList, &ListBox::doubleClickedAnywhere, this, &PlaylistEditor::removeChosen);
    connect(PlayList, &ListBox::removalByKey, this, &PlaylistEditor::removeChosen);
    connect(CmdMoveUp, &QPushButton::clicked, this, [this] { moveChosen(-1); });
    connect(CmdMoveDown, &QPushButton::clicked, this, [this] { moveChosen(+1); });
    connect(CmdClear, &QPushButton::clicked, this, &PlaylistEditor::clearList);
    connect(CmdPlaylistSave, &QPushButton::clicked, this, &PlaylistEditor::saveAndExit);
    connect(CmdPlayCancel, &QPushButton::clicked, this, &PlaylistEditor::cancelEditing);
}

void PlaylistEditor::open() {
    navigator_.hide(Screen::MainMenu);
    LabShowName->setText(state_.PlaylistName);
    fitWindowToEditor();
    navigator_.showCentred(Screen::Editor);
    raise();
    PlayList->setFocus();
}

void PlaylistEditor::fitWindowToEditor() {
    // A normal window just large enough for the editor, so a file manager fits beside it. The
    // size is the window's inside: the title bar is the window manager's, outside it.
    window_.fitToSize(size());
}

void PlaylistEditor::maximizeWindow() {
    window_.fillScreen();
}

void PlaylistEditor::tell(const QString& message) {
    messages_.show(message, MessageButtons::Ok);
}

void PlaylistEditor::addDroppedFiles(const QStringList& names) {
    // Dropped folders are added as "Add Folder..." does, with one summary after the drop.
    QStringList folders;
    for (const QString& name : names) {
        if (QFileInfo(name).isDir()) {
            folders.append(name);
            continue;
        }
        const DropVerdict verdict = judgeDroppedName(name, probe_);
        if (verdict == DropVerdict::Skip)
            continue;
        if (verdict == DropVerdict::Refuse || holdsLineBreak(name)) {
            PlayList->setFocus();
            tell(verdict == DropVerdict::Refuse ? refusalMessage(name) : lineBreakMessage(name));
            continue;
        }
        PlayList->addItem(name);
    }
    state_.PlaylistChanged = true;
    if (!folders.isEmpty())
        addFolders(folders);
}

void PlaylistEditor::chooseSongs() {
    const QString filter = QStringLiteral("Songs and movies (*.") +
                           knownEndings().join(QStringLiteral(" *.")) + QLatin1Char(')');
    const QStringList chosen = files_.chooseFiles(QStringLiteral("Add Songs"), filter);
    if (chosen.isEmpty())
        return;
    MediaAddition addition;
    for (const QString& path : chosen)
        addition.addFile(path, path, probe_);
    state_.PlaylistChanged = true;
    takeAddition(addition);
}

void PlaylistEditor::chooseFolder() {
    const QString folder = files_.chooseFolder(QStringLiteral("Add Folder"));
    if (folder.isEmpty())
        return;
    addFolders({folder});
}

void PlaylistEditor::addFolders(const QStringList& folders) {
    if (!adder_->start(folders))
        return;
    setEditingEnabled(false);
    showAddingProgress();
    FrameAddingFolder->show();
    FrameAddingFolder->raise();
    CmdCancelAdding->setFocus();
    addingTicks_->start();
}

void PlaylistEditor::setEditingEnabled(bool enabled) {
    // Nothing that changes the list or closes the editor while a walk is under way.
    const QList<QWidget*> controls = {FrameHoldPlaylist, CmdPlaylistSave, CmdPlayCancel,
                                      CmdAddFolder, CmdExportPlaylist};
    for (QWidget* control : controls)
        control->setEnabled(enabled);
}

void PlaylistEditor::showAddingProgress() {
    LabAddingFolder->setText(QStringLiteral("Looking through the folder: ") +
                             counted(adder_->filesLooked(), "file", "files") +
                             QStringLiteral(" so far"));
}

void PlaylistEditor::foldersAdded(const MediaAddition& addition, bool cancelled) {
    addingTicks_->stop();
    FrameAddingFolder->hide();
    setEditingEnabled(true);
    if (cancelled) {
        // The carer stopped it: the list stays as it was.
        PlayList->setFocus();
        return;
    }
    state_.PlaylistChanged = true;
    takeAddition(addition);
}

void PlaylistEditor::exportToFile() {
    QStringList entries;
    for (int i = 0; i < PlayList->count(); ++i)
        entries.append(PlayList->item(i)->text());
    if (entries.isEmpty()) {
        tell(QStringLiteral("At least one entry must be added to the playlist"));
        return;
    }
    const QString& name = state_.PlaylistName;
    const FileChooser::SaveChoice choice = files_.chooseSaveFile(
        QStringLiteral("Export Playlist"), name + QStringLiteral(".m3u8"), exportFilters());
    PlayList->setFocus();
    if (choice.path.isEmpty())
        return;
    const ExportTarget target = exportTarget(choice.path, choice.filter);
    // The chooser asked about the name as typed; an ending added here names another file.
    if (target.path != choice.path && QFileInfo::exists(target.path) &&
        messages_.show(QStringLiteral("The file ") + nameInMessage(target.path) +
                           QStringLiteral(" exists already. Replace it?"),
                       MessageButtons::OkCancel) != MessageAnswer::Ok)
        return;
    const QString failed = saveFileSafely(target.path, exportPlaylist(target.format, name, entries),
                                          QStringLiteral("The playlist"));
    tell(!failed.isEmpty()
             ? failed
             : QStringLiteral("Exported the playlist \"") + nameInMessage(name) +
                   QStringLiteral("\" with ") + counted(entries.size(), "entry", "entries") +
                   QStringLiteral(" to ") + nameInMessage(target.path));
}

void PlaylistEditor::takeAddition(const MediaAddition& addition) {
    PlayList->addItems(addition.paths);
    if (!addition.paths.isEmpty())
        PlayList->scrollToBottom();
    PlayList->setFocus();
    tell(additionSummary(addition));
}

void PlaylistEditor::removeChosen() {
    const int row = PlayList->selectedRow();
    if (row < 0)
        return;
    delete PlayList->takeItem(row);
    state_.PlaylistChanged = true;
}

void PlaylistEditor::moveChosen(int step) {
    const int row = PlayList->selectedRow();
    if (row < 0) {
        tell(QStringLiteral("An entry must be highlighted"));
        return;
    }
    const int target = row + step;
    if (target >= 0 && target < PlayList->count()) {
        PlayList->insertItem(target, PlayList->takeItem(row));
        PlayList->setCurrentRow(target);
    }
    // Set also when the entry could not move: "Cancel" then asks all the same.
    state_.PlaylistChanged = true;
}

void PlaylistEditor::clearList() {
    PlayList->clear();
    state_.PlaylistChanged = true;
}

void PlaylistEditor::saveAndExit() {
    if (PlayList->count() == 0) {
        tell(QStringLiteral("At least one entry must be added to the playlist"));
        return;
    }
    // A save that failed has told the carer why; the editor stays open with the list as it was.
    if (!playlists_.savePlaylist())
        return;
    state_.PlaylistChanged = false;
    navigator_.showMainMenu();
    navigator_.hide(Screen::Editor);
    maximizeWindow();
}

void PlaylistEditor::cancelEditing() {
    if (state_.PlaylistChanged) {
        const MessageAnswer answer =
            messages_.show(QStringLiteral("Changes were made, Are you sure you want to exit?"),
                           MessageButtons::OkCancel);
        if (answer != MessageAnswer::Ok)
            return;
    }
    maximizeWindow();
    navigator_.showMainMenu();
    navigator_.hide(Screen::Editor);
}

}  // namespace vellaro
