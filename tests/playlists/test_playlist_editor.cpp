// The playlist editor: drops from the file manager, removing, moving, clearing, saving and
// cancelling, PlaylistChanged on each, and the window fitted to the editor while it is open.
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QSemaphore>
#include <QtTest>

#include "FileSizeLimit.h"
#include "PlaylistScreens.h"
#include "app/MainMenuPanel.h"
#include "base/Twips.h"
#include "playlists/ListBox.h"
#include "playlists/PlaylistEditor.h"
#include "playlists/PlaylistImport.h"
#include "playlists/PlaylistPanels.h"

using namespace vellaro;
using namespace vellaro::test;

namespace {

QString refusal(const QString& name) {
    return "The file " + name + " is not readable by this program\r" +
           "The file must be a song or movie, such as .mp3, .wav, .wma, .mid, .flac, .oga, "
           ".opus, .m4a, .aac, .avi, .mpg, .mpeg, .wmv, .mp4, .mkv, .webm, .ogg";
}

// The editor on a new playlist, opened from the New panel as the carer does.
struct Editing : PlaylistScreens {
    explicit Editing(const QString& name = QStringLiteral("Mine")) {
        window->FrameMainMenu->CmdNewPlaylist->click();
        window->FrameNewPlaylistName->TextNewPlaylistName->setText(name);
        window->FrameNewPlaylistName->CmdSubmitNew->click();
        editor = window->FrameEditor;
    }
    QStringList entries() const { return itemsOf(editor->PlayList); }
    qint16 changed() const { return window->state().PlaylistChanged; }
    PlaylistEditor* editor;
};

}  // namespace

class PlaylistEditorTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void editorLooksAsSpecified() {
        Editing e;
        PlaylistEditor* ed = e.editor;
        QCOMPARE(ed->size(), QSize(twipsToPixels(8535), twipsToPixels(8775)));
        QCOMPARE(ed->palette().color(QPalette::Window), QColor(64, 0, 0));
        QCOMPARE(ed->FrameHoldPlaylist->geometry(), twipsRect(480, 360, 7500, 7065));
        QCOMPARE(ed->FrameHoldPlaylist->palette().color(QPalette::Window), QColor(0, 64, 64));
        QCOMPARE(ed->PlayList->geometry(), twipsRect(315, 2040, 6870, 3960));
        QCOMPARE(ed->PlayList->selectionMode(), QAbstractItemView::SingleSelection);
        QCOMPARE(ed->LabDispPlaylist->text(), QStringLiteral("Playlist Name "));
        QCOMPARE(ed->LabShowName->text(), QStringLiteral("Mine"));
        QCOMPARE(ed->LabInstructions->palette().color(QPalette::WindowText), QColor(Qt::cyan));
        QCOMPARE(ed->LabInstructions->font().pointSizeF(), 9.75);
        QCOMPARE(ed->LabInstructions->text(),
                 QStringLiteral("To add songs, open the file manager of your desktop (often "
                                "called \"Files\") and navigate to the folder where your music "
                                "resides. DRAG & DROP the files to the box below.  To remove the "
                                "file, DOUBLE CLICK on the file in the box.  From the keyboard, "
                                "select it and press Delete.  Valid files are "
                                "songs and movies: .mp3, .wav, .wma, .mid, .flac, .ogg, .opus, "
                                ".m4a, .mp4, .mkv, .webm, .avi, .mpg, .wmv and more"));
        QVERIFY(ed->LabInstructions->heightForWidth(ed->LabInstructions->width()) <=
                ed->LabInstructions->height());
        // "&&" is how a button shows one plain ampersand without an access key.
        QCOMPARE(ed->CmdPlaylistSave->text(), QStringLiteral("Save Playlist && Exit"));
        QCOMPARE(ed->CmdPlayCancel->text(), QStringLiteral("Cancel"));
        QCOMPARE(ed->CmdMoveUp->text(), QStringLiteral("Move Song Up"));
        QCOMPARE(ed->CmdMoveDown->text(), QStringLiteral("Move Song Down"));
        QCOMPARE(ed->CmdClear->text(), QStringLiteral("Clear Playlist"));
    }

    void windowIsNormalWhileEditingAndMaximisedAfter_data() {
        QTest::addColumn<bool>("save");
        QTest::newRow("save") << true;
        QTest::newRow("cancel") << false;
    }
    void windowIsNormalWhileEditingAndMaximisedAfter() {
        QFETCH(bool, save);
        Editing e;
        Vellaro& w = *e.window;
        // Just the editor inside: the title bar is the window manager's, outside the window.
        QVERIFY(!(w.windowState() & Qt::WindowMaximized));
        QCOMPARE(w.size(), QSize(twipsToPixels(8535), twipsToPixels(8775)));
        QCOMPARE(w.minimumSize(), w.maximumSize());
        QCOMPARE(e.editor->pos(), QPoint(0, 0));
        QVERIFY(e.editor->isVisible());

        if (save) {
            QVERIFY(dropFiles(e.editor->PlayList, {e.song("a.mp3")}));
            e.editor->CmdPlaylistSave->click();
        } else {
            e.editor->CmdPlayCancel->click();
        }
        QVERIFY(w.windowState() & Qt::WindowMaximized);
        QCOMPARE(w.frameGeometry(), w.screen()->availableGeometry());
        QCOMPARE(w.minimumSize(), w.maximumSize());
        QVERIFY(e.editor->isHidden());
        QVERIFY(w.FrameMainMenu->isVisible());
        QVERIFY(w.FrameNewPlaylistName->isHidden());
        QVERIFY(e.menuEnabled());
        QCOMPARE(e.changed(), qint16(0));
    }

    // Names as the file manager lists them: a known ending decides, any other name is looked
    // into (`playable` are the names the probe finds a song or movie in).
    void dropAddsMediaFilesInDropOrder_data() {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("playable");
        QTest::addColumn<QStringList>("added");
        QTest::addColumn<QStringList>("refused");
        const QString m = QStringLiteral("/music/");
        QTest::newRow("upper-case extension") << QStringList{m + "Song.MP3"} << QStringList()
                                              << QStringList{m + "Song.MP3"} << QStringList();
        QTest::newRow("movies and the newer sound endings, not looked into")
            << QStringList{m + "my films/clip.avi",
                           m + "a.FLAC",
                           m + "b.opus",
                           m + "c.m4a",
                           m + "d.mpeg",
                           m + "e.wmv"}
            << QStringList() << QStringList{m + "my films/clip.avi",
                                            m + "a.FLAC",
                                            m + "b.opus",
                                            m + "c.m4a",
                                            m + "d.mpeg",
                                            m + "e.wmv"}
            << QStringList();
        QTest::newRow("three with a text file in the middle")
            << QStringList{m + "a.wav", m + "notes.txt", m + "c.MiD"} << QStringList()
            << QStringList{m + "a.wav", m + "c.MiD"} << QStringList{m + "notes.txt"};
        QTest::newRow("endings of either kind and unknown ones go by content")
            << QStringList{m + "x.mp4", m + "y.mkv", m + "z.ogg", m + "tune.ape"}
            << QStringList{m + "x.mp4", m + "tune.ape"} << QStringList{m + "x.mp4", m + "tune.ape"}
            << QStringList{m + "y.mkv", m + "z.ogg"};
        QTest::newRow("the same file twice")
            << QStringList{m + "a.wma", m + "a.wma"} << QStringList()
            << QStringList{m + "a.wma", m + "a.wma"} << QStringList();
        QTest::newRow("three letters without a dot are no ending")
            << QStringList{m + "gonemp3"} << QStringList() << QStringList()
            << QStringList{m + "gonemp3"};
        QTest::newRow("four characters or fewer pass silently")
            << QStringList{"/mp3", "/a.b", m + "x.mp3"} << QStringList() << QStringList{m + "x.mp3"}
            << QStringList();
    }
    void dropAddsMediaFilesInDropOrder() {
        QFETCH(QStringList, names);
        QFETCH(QStringList, playable);
        QFETCH(QStringList, added);
        QFETCH(QStringList, refused);
        Editing e;
        for (const QString& name : playable)
            e.rig.probe.kinds.insert(name, MediaKind::Song);
        QVERIFY(dropFiles(e.editor->PlayList, {"/music/first.mp3"}));
        QVERIFY(dropFiles(e.editor->PlayList, names));
        QCOMPARE(e.entries(), QStringList{"/music/first.mp3"} + added);
        QStringList expected;
        for (const QString& name : refused)
            expected.append(refusal(name));
        QCOMPARE(e.rig.messages.texts(), expected);
        for (const ShownMessage& shown : e.rig.messages.shown)
            QCOMPARE(shown.buttons, MessageButtons::Ok);
        QCOMPARE(e.changed(), qint16(1));
        for (const QString& name : e.rig.probe.probed)
            QVERIFY2(!kindByEnding(name), qPrintable(name));
    }

    // A drop without a name that can be added still counts as a change.
    void dropWithNothingToAdd_data() {
        QTest::addColumn<QList<QUrl>>("urls");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("only refused files")
            << QList<QUrl>{QUrl::fromLocalFile("/m/a.txt")} << QStringList{refusal("/m/a.txt")};
        QTest::newRow("only remote addresses")
            << QList<QUrl>{QUrl("http://localhost/a.mp3")} << QStringList();
        QTest::newRow("a name holding a line break")
            << QList<QUrl>{QUrl::fromLocalFile("/m/two\nlines.mp3")}
            << QStringList{
                   "The file /m/two\nlines.mp3 cannot be added to a playlist because its "
                   "name holds a line break"};
    }
    void dropWithNothingToAdd() {
        QFETCH(QList<QUrl>, urls);
        QFETCH(QStringList, messages);
        Editing e;
        QVERIFY(dropUrls(e.editor->PlayList, urls));
        QCOMPARE(e.entries(), QStringList());
        QCOMPARE(e.rig.messages.texts(), messages);
        QCOMPARE(e.changed(), qint16(1));

        e.rig.messages.answers = {MessageAnswer::Cancel};
        e.editor->CmdPlayCancel->click();
        QCOMPARE(e.rig.messages.texts().last(),
                 QStringLiteral("Changes were made, Are you sure you want to exit?"));
        QVERIFY(e.editor->isVisible());
    }

    // "Add Songs...", "Add Folder..." and a dropped folder: each appends in one step after what
    // the list held and says what it did in one message; a cancelled chooser changes nothing.
    void addingByChooserOrFolderDrop_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("answered");
        QTest::newRow("Add Songs...") << "songs" << true;
        QTest::newRow("Add Songs... cancelled") << "songs" << false;
        QTest::newRow("Add Folder...") << "folder" << true;
        QTest::newRow("Add Folder... cancelled") << "folder" << false;
        QTest::newRow("a folder dropped with a file") << "drop" << true;
    }
    void addingByChooserOrFolderDrop() {
        QFETCH(QString, how);
        QFETCH(bool, answered);
        Editing e;
        const QString first = e.song("first.mp3");
        e.editor->PlayList->addItem(first);
        const QString b = e.song("box/b_side.flac");
        const QString a = e.song("box/a.mp4");
        const QString note = e.song("box/.notes/n.mp3");
        const QString c = e.song("box/sub/c.avi");
        const QString text = e.song("box/list.txt");
        Q_UNUSED(note);
        e.rig.probe.kinds.insert(a, MediaKind::Movie);
        const QString folder = QFileInfo(b).path();
        QStringList expected = {first};
        QStringList messages;
        if (how == "songs") {
            if (answered)
                e.rig.files.fileAnswers.append({b, a, text});
            e.editor->CmdAddSongs->click();
            QVERIFY(e.rig.files.asked.value(0).startsWith("Add Songs: Songs and movies (*.mp3 "));
            QVERIFY(e.rig.files.asked.value(0).contains(" *.flac "));
            if (answered) {
                expected += {b, a};
                messages = {"Added 1 song and 1 movie; 1 file was not playable: " + text};
            }
        } else if (how == "folder") {
            if (answered)
                e.rig.files.folderAnswers.append(folder);
            e.editor->CmdAddFolder->click();
            QCOMPARE(e.rig.files.asked, QStringList{"Add Folder"});
            if (answered) {
                expected += {a, b, c};
                messages = {"Added 1 song and 2 movies; 1 file was not playable: list.txt"};
            }
        } else {
            QVERIFY(dropFiles(e.editor->PlayList, {folder, e.song("z.wav")}));
            expected += {e.song("z.wav"), a, b, c};
            messages = {"Added 1 song and 2 movies; 1 file was not playable: list.txt"};
        }
        // A folder is looked through off the screen's thread; its summary comes at the end.
        QTRY_COMPARE(e.rig.messages.texts(), messages);
        QCOMPARE(e.entries(), expected);
        QCOMPARE(e.changed(), qint16(answered ? 1 : 0));
        QVERIFY(e.editor->PlayList->hasFocus());
    }

    // While a folder is looked through, the screen is free: it shows how far the walk has come
    // and offers Cancel, which stops the walk and leaves the list as it was; nothing else can
    // change the list or close the editor meanwhile. The probe holds each file until let go.
    void aFolderIsLookedThroughOffTheScreensThread() {
        Editing e;
        for (const char* name : {"box/a.txt", "box/b.txt", "box/c.txt", "box/d.mp3"})
            e.song(name);
        QSemaphore entered;
        QSemaphore letGo;
        e.rig.probe.whileProbing = [&](const QString&) {
            entered.release();
            // Bounded, so that a walk on the screen's own thread fails the test instead of
            // hanging it.
            letGo.tryAcquire(1, 5000);
        };
        for (const bool cancel : {true, false}) {
            e.rig.files.folderAnswers.append(QFileInfo(e.song("box/d.mp3")).path());
            e.editor->CmdAddFolder->click();
            QVERIFY(entered.tryAcquire(1, 5000));
            QVERIFY(e.editor->FrameAddingFolder->isVisible());
            QVERIFY(e.editor->CmdCancelAdding->hasFocus());
            for (QWidget* closed : {static_cast<QWidget*>(e.editor->FrameHoldPlaylist),
                                    static_cast<QWidget*>(e.editor->CmdPlaylistSave),
                                    static_cast<QWidget*>(e.editor->CmdPlayCancel),
                                    static_cast<QWidget*>(e.editor->CmdAddFolder)})
                QVERIFY(!closed->isEnabled());
            letGo.release();
            QVERIFY(entered.tryAcquire(1, 5000));
            QTRY_VERIFY(e.editor->LabAddingFolder->text().startsWith(
                "Looking through the folder: 1 file so far"));
            if (cancel)
                e.editor->CmdCancelAdding->click();
            letGo.release(3);
            QTRY_VERIFY(!e.editor->FrameAddingFolder->isVisible());
            QVERIFY(e.editor->CmdPlaylistSave->isEnabled());
            // What a stopped walk left over.
            letGo.tryAcquire(letGo.available());
            entered.tryAcquire(entered.available());
            if (cancel) {
                QCOMPARE(e.entries(), QStringList());
                QCOMPARE(e.rig.messages.texts(), QStringList());
                QCOMPARE(e.changed(), qint16(0));
            }
        }
        QCOMPARE(e.entries(), QStringList{e.song("box/d.mp3")});
        QCOMPARE(e.rig.messages.texts(),
                 QStringList{"Added 1 song; 3 files were not playable: a.txt, b.txt, c.txt"});
    }

    // The new buttons stand in free space: inside the editor, over no other control, and
    // reachable by Tab after the older controls.
    void addButtonsStandInFreeSpace() {
        Editing e;
        PlaylistEditor* ed = e.editor;
        const QList<QWidget*> added = {ed->CmdAddSongs, ed->CmdAddFolder, ed->CmdExportPlaylist};
        QList<QWidget*> others = {ed->FrameHoldPlaylist, ed->CmdPlaylistSave, ed->CmdPlayCancel};
        for (QWidget* child :
             ed->FrameHoldPlaylist->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            if (!added.contains(child))
                others.append(child);
        auto inEditor = [ed](QWidget* w) { return QRect(w->mapTo(ed, QPoint()), w->size()); };
        for (QWidget* button : added) {
            QVERIFY(button->isVisible());
            QVERIFY(ed->rect().contains(inEditor(button)));
            QVERIFY(button->parentWidget()->rect().contains(button->geometry()));
            for (QWidget* other : others) {
                if (other == button->parentWidget())
                    continue;
                QVERIFY2(!inEditor(button).intersects(inEditor(other)),
                         qPrintable(button->objectName() + " over " + other->objectName()));
            }
            QCOMPARE(button->focusPolicy() & Qt::TabFocus, Qt::TabFocus);
        }
        QCOMPARE(ed->CmdAddSongs->text(), QStringLiteral("Add Songs..."));
        QCOMPARE(ed->CmdAddFolder->text(), QStringLiteral("Add Folder..."));
        QCOMPARE(ed->CmdExportPlaylist->text(), QStringLiteral("Export Playlist..."));
        for (QWidget* button : added)
            QVERIFY(button->fontMetrics().horizontalAdvance(
                        static_cast<QPushButton*>(button)->text()) < button->width());
    }

    // "Export Playlist..." writes the list as it stands, in the kind the carer chose, to where
    // the carer chose, and says so; the list and its playlist stay as they were.
    void exportWritesTheListAsShown_data() {
        QTest::addColumn<QString>("typed");  // in the chooser's folder; "" cancels
        QTest::addColumn<QString>("filter");
        QTest::addColumn<bool>("existing");  // a file of the name with the ending added
        QTest::addColumn<int>("replace");    // the answer to the question, -1: none asked
        QTest::addColumn<QString>("written");
        QTest::newRow("M3U8 as offered") << "Mine.m3u8"
                                         << "M3U8 playlist (*.m3u8)" << false << -1 << "Mine.m3u8";
        QTest::newRow("PLS by the kind chosen")
            << "Mine"
            << "PLS playlist (*.pls)" << false << -1 << "Mine.pls";
        QTest::newRow("XSPF by the ending typed")
            << "Mine.xspf"
            << "M3U8 playlist (*.m3u8)" << false << -1 << "Mine.xspf";
        QTest::newRow("the ending added names a file there: replaced when the carer agrees")
            << "Mine"
            << "PLS playlist (*.pls)" << true << 1 << "Mine.pls";
        QTest::newRow("... and kept when not") << "Mine"
                                               << "PLS playlist (*.pls)" << true << 0 << "";
        QTest::newRow("cancelled") << ""
                                   << "" << false << -1 << "";
    }
    void exportWritesTheListAsShown() {
        QFETCH(QString, typed);
        QFETCH(QString, filter);
        QFETCH(bool, existing);
        QFETCH(int, replace);
        QFETCH(QString, written);
        Editing e("Mine");
        const QStringList songs = {e.song("b side.flac"), e.song("Caf\u00e9 & <co>.mp3")};
        e.editor->PlayList->addItems(songs);
        QTemporaryDir out;
        const QString addedEnding = out.filePath("Mine.pls");
        if (existing)
            writeFile(addedEnding, "old");
        e.rig.files.saveAnswers.append({typed.isEmpty() ? "" : out.filePath(typed), filter});
        if (replace >= 0)
            e.rig.messages.answers.append(replace ? MessageAnswer::Ok : MessageAnswer::Cancel);
        e.editor->CmdExportPlaylist->click();

        QCOMPARE(e.rig.files.asked.value(0).section(": ", 0, 1),
                 QStringLiteral("Export Playlist: Mine.m3u8"));
        QCOMPARE(e.rig.messages.shown.size(), (replace >= 0 ? 1 : 0) + (written.isEmpty() ? 0 : 1));
        if (written.isEmpty()) {
            if (existing)
                QCOMPARE(fileBytes(addedEnding), QByteArray("old"));
        } else {
            const QString path = out.filePath(written);
            QCOMPARE(importPlaylist(path, fileBytes(path), e.rig.probe).entries, songs);
            QCOMPARE(e.rig.messages.texts().last(),
                     "Exported the playlist \"Mine\" with 2 entries to " + path);
        }
        QCOMPARE(e.entries(), songs);
        QCOMPARE(e.changed(), qint16(0));
        QVERIFY(!QFile::exists(e.pln("Mine")));
        QVERIFY(e.editor->PlayList->hasFocus());
    }

    void exportOfAnEmptyListAsksForEntries() {
        Editing e;
        e.editor->CmdExportPlaylist->click();
        QCOMPARE(e.rig.files.asked, QStringList());
        QCOMPARE(e.rig.messages.texts(),
                 QStringList{"At least one entry must be added to the playlist"});
    }

    void dropOfSomethingElseIsNotTaken() {
        Editing e;
        QMimeData text;
        text.setText(QStringLiteral("/music/a.mp3"));
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(e.editor->PlayList->viewport(), &enter);
        QVERIFY(!enter.isAccepted());
        QCOMPARE(e.changed(), qint16(0));
    }

    void moveUpAndDown_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("up");
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<int>("selected");
        QTest::newRow("up") << 1 << true << QStringList{"/m/b.mp3", "/m/a.mp3", "/m/c.mp3"} << 0;
        QTest::newRow("down") << 1 << false << QStringList{"/m/a.mp3", "/m/c.mp3", "/m/b.mp3"} << 2;
        QTest::newRow("up on the first")
            << 0 << true << QStringList{"/m/a.mp3", "/m/b.mp3", "/m/c.mp3"} << 0;
        QTest::newRow("down on the last")
            << 2 << false << QStringList{"/m/a.mp3", "/m/b.mp3", "/m/c.mp3"} << 2;
    }
    void moveUpAndDown() {
        QFETCH(int, row);
        QFETCH(bool, up);
        QFETCH(QStringList, after);
        QFETCH(int, selected);
        Editing e;
        dropFiles(e.editor->PlayList, {"/m/a.mp3", "/m/b.mp3", "/m/c.mp3"});
        e.window->state().PlaylistChanged = false;
        clickRow(e.editor->PlayList, row);
        (up ? e.editor->CmdMoveUp : e.editor->CmdMoveDown)->click();
        QCOMPARE(e.entries(), after);
        QCOMPARE(e.editor->PlayList->selectedRow(), selected);
        QCOMPARE(e.changed(), qint16(1));
        QVERIFY(e.rig.messages.texts().isEmpty());

        // Even when nothing moved, leaving asks first.
        e.rig.messages.answers = {MessageAnswer::Cancel};
        e.editor->CmdPlayCancel->click();
        QCOMPARE(e.rig.messages.texts(),
                 QStringList{"Changes were made, Are you sure you want to exit?"});
    }

    void moveWithNothingHighlighted() {
        Editing e;
        dropFiles(e.editor->PlayList, {"/m/a.mp3", "/m/b.mp3"});
        e.window->state().PlaylistChanged = false;
        e.editor->CmdMoveUp->click();
        e.editor->CmdMoveDown->click();
        QCOMPARE(e.rig.messages.texts(),
                 (QStringList{"An entry must be highlighted", "An entry must be highlighted"}));
        QCOMPARE(e.entries(), (QStringList{"/m/a.mp3", "/m/b.mp3"}));
        QCOMPARE(e.changed(), qint16(0));
    }

    // The keyboard removes the entry as a double-click does, without asking.
    void removingAnEntry_data() {
        QTest::addColumn<int>("key");  // 0 for a double-click
        QTest::newRow("double-click") << 0;
        QTest::newRow("Delete") << int(Qt::Key_Delete);
        QTest::newRow("Backspace") << int(Qt::Key_Backspace);
    }
    void removingAnEntry() {
        QFETCH(int, key);
        Editing e;
        FileDropListBox* list = e.editor->PlayList;
        dropFiles(list, {"/m/a.mp3", "/m/b.mp3", "/m/a.mp3"});
        e.window->state().PlaylistChanged = false;
        // On the row, or with nothing selected (a double-click below the rows).
        auto remove = [&](int row) {
            if (key != 0) {
                list->setCurrentRow(row);
                QTest::keyClick(list, Qt::Key(key));
            } else if (row < 0) {
                doubleClickBlank(list);
            } else {
                doubleClickRow(list, row);
            }
        };
        remove(-1);
        QCOMPARE(e.entries().size(), 3);
        QCOMPARE(e.changed(), qint16(0));

        remove(2);
        QCOMPARE(e.entries(), (QStringList{"/m/a.mp3", "/m/b.mp3"}));
        QCOMPARE(e.changed(), qint16(1));
        QVERIFY(e.rig.messages.texts().isEmpty());
    }

    void saveRefusesAnEmptyList_data() {
        QTest::addColumn<bool>("cleared");
        QTest::newRow("never filled") << false;
        QTest::newRow("after Clear Playlist") << true;
    }
    void saveRefusesAnEmptyList() {
        QFETCH(bool, cleared);
        Editing e;
        if (cleared) {
            dropFiles(e.editor->PlayList, {"/m/a.mp3", "/m/b.mp3"});
            e.window->state().PlaylistChanged = false;
            e.editor->CmdClear->click();
            QCOMPARE(e.changed(), qint16(1));
        }
        e.editor->CmdPlaylistSave->click();
        QCOMPARE(e.rig.messages.texts(),
                 QStringList{"At least one entry must be added to the playlist"});
        QVERIFY(e.editor->isVisible());
        QVERIFY(!QFile::exists(e.pln("Mine")));
    }

    void saveWritesExactlyTheList() {
        Editing e;
        const QString a = e.song("Café ünïcode.mp3");
        const QString b = e.song("b.wav");
        dropFiles(e.editor->PlayList, {a, b, a, "/gone/c.mid"});
        e.editor->CmdPlaylistSave->click();
        QVERIFY(e.rig.messages.texts().isEmpty());
        QCOMPARE(fileBytes(e.pln("Mine")),
                 (a + "\r\n" + b + "\r\n" + a + "\r\n/gone/c.mid\r\n").toUtf8());
        QVERIFY(e.editor->isHidden());
        QCOMPARE(e.changed(), qint16(0));

        // The next load keeps what exists, the repeat included.
        e.window->playlists().loadPlaylist();
        QCOMPARE(e.window->state().Songs, (QStringList{a, b, a}));
        QVERIFY(!e.window->playlists().playListEmpty());
    }

    void loadWithoutAnExistingEntryLeavesNothingToPlay() {
        PlaylistScreens s;
        Vellaro& w = *s.window;
        w.FrameEditor->PlayList->addItem(QStringLiteral("/from/before.mp3"));
        w.state().Songs = QStringList{"/from/before.mp3"};
        writeFile(s.pln("Gone"), "/gone/a.mp3\r\n/gone/b.wav\r\n");
        w.state().PlaylistName = QStringLiteral("Gone");
        w.playlists().loadPlaylist();
        QVERIFY(w.playlists().playListEmpty());
        QCOMPARE(w.state().songCount(), qint16(0));
        QVERIFY(s.rig.messages.texts().isEmpty());
    }

    void cancel_data() {
        QTest::addColumn<bool>("change");
        QTest::addColumn<MessageAnswer>("answer");
        QTest::addColumn<bool>("leaves");
        QTest::newRow("no change: leaves without asking") << false << MessageAnswer::Cancel << true;
        QTest::newRow("changed, OK: leaves") << true << MessageAnswer::Ok << true;
        QTest::newRow("changed, Cancel: stays") << true << MessageAnswer::Cancel << false;
    }
    void cancel() {
        QFETCH(bool, change);
        QFETCH(MessageAnswer, answer);
        QFETCH(bool, leaves);
        PlaylistScreens s;
        Vellaro& w = *s.window;
        const QString a = s.song("a.mp3");
        const QByteArray old = (a + "\n").toUtf8();  // LF only: any rewrite would show
        writeFile(s.pln("Old"), old);
        w.FrameMainMenu->CmdEditPlaylist->click();
        doubleClickRow(w.FrameModName->ListModname, rowOf(w.FrameModName->ListModname, "Old"));
        PlaylistEditor* ed = w.FrameEditor;
        if (change)
            dropFiles(ed->PlayList, {"/m/b.mp3"});
        s.rig.messages.answers = {answer};
        ed->CmdPlayCancel->click();

        QCOMPARE(s.rig.messages.texts(),
                 change ? QStringList{"Changes were made, Are you sure you want to exit?"}
                        : QStringList());
        if (change)
            QCOMPARE(s.rig.messages.shown[0].buttons, MessageButtons::OkCancel);
        QCOMPARE(ed->isVisible(), !leaves);
        QCOMPARE(w.FrameMainMenu->isVisible(), leaves);
        QCOMPARE(bool(w.windowState() & Qt::WindowMaximized), leaves);
        QCOMPARE(fileBytes(s.pln("Old")), old);
        if (leaves) {
            QVERIFY(s.menuEnabled());
            QVERIFY(w.FrameModName->isHidden());
        }
    }

    void cancelledNewPlaylistDoesNotExist() {
        Editing e(QStringLiteral("Never Saved"));
        dropFiles(e.editor->PlayList, {"/m/a.mp3"});
        e.editor->CmdPlayCancel->click();
        QVERIFY(!e.window->playlists().store().exists(QStringLiteral("Never Saved")));
        QVERIFY(!QFile::exists(e.pln("Never Saved")));
    }

    // A save that cannot be written tells why and leaves the old file whole and the editor open.
    void failedSaveKeepsTheOldFileAndTheEditor() {
        PlaylistScreens s;
        Vellaro& w = *s.window;
        const QString a = s.song("a.mp3");
        const QByteArray old = (a + "\r\n").toUtf8();
        writeFile(s.pln("Old"), old);
        w.FrameMainMenu->CmdEditPlaylist->click();
        doubleClickRow(w.FrameModName->ListModname, rowOf(w.FrameModName->ListModname, "Old"));
        PlaylistEditor* ed = w.FrameEditor;
        QStringList many;
        for (int i = 0; i < 50; ++i)
            many.append(QStringLiteral("%1/song %2.mp3").arg(s.songs.path()).arg(i));
        dropFiles(ed->PlayList, many);
        {
            const FileSizeLimit diskFull(old.size() + 10);
            ed->CmdPlaylistSave->click();
        }
        QCOMPARE(s.rig.messages.texts().size(), 1);
        QVERIFY2(s.rig.messages.texts()[0].startsWith("The playlist \"Old\" could not be saved: "),
                 qPrintable(s.rig.messages.texts()[0]));
        QCOMPARE(fileBytes(s.pln("Old")), old);
        QCOMPARE(QDir(s.rig.appDir).entryList({"*.pln"}, QDir::Files | QDir::Hidden).size(), 4);
        QVERIFY(ed->isVisible());
        QCOMPARE(ed->PlayList->count(), 51);
        QCOMPARE(w.state().PlaylistChanged, true);
        QVERIFY(!(w.windowState() & Qt::WindowMaximized));

        // Once there is room again, the same list saves.
        ed->CmdPlaylistSave->click();
        QCOMPARE(s.rig.messages.texts().size(), 1);
        QCOMPARE(fileBytes(s.pln("Old")).count("\r\n"), 51);
    }

    void saveOverAFolderTellsWhy() {
        PlaylistScreens s;
        Vellaro& w = *s.window;
        QVERIFY(QDir().mkpath(s.pln("Blocked") + "/inside"));
        w.FrameMainMenu->CmdNewPlaylist->click();
        w.FrameNewPlaylistName->TextNewPlaylistName->setText(QStringLiteral("Blocked"));
        w.FrameNewPlaylistName->CmdSubmitNew->click();
        PlaylistEditor* ed = w.FrameEditor;
        QVERIFY(ed->isVisible());
        dropFiles(ed->PlayList, {"/m/a.mp3"});
        ed->CmdPlaylistSave->click();
        QCOMPARE(s.rig.messages.texts().size(), 1);
        QVERIFY2(
            s.rig.messages.texts()[0].startsWith("The playlist \"Blocked\" could not be saved: "),
            qPrintable(s.rig.messages.texts()[0]));
        QVERIFY(QFileInfo(s.pln("Blocked") + "/inside").isDir());
        QVERIFY(ed->isVisible());
    }
};

QTEST_MAIN(PlaylistEditorTest)
#include "test_playlist_editor.moc"
