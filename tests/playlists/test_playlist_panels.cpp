// The New, Modify, Copy and Delete panels on the main menu: their checks and messages in order,
// what each writes, and how they dim and give back the menu.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "Input.h"
#include "PlaylistScreens.h"
#include "app/MainMenuPanel.h"
#include "base/Twips.h"
#include "playlists/ListBox.h"
#include "playlists/PlaylistEditor.h"
#include "playlists/PlaylistPanels.h"

using namespace vellaro;
using namespace vellaro::test;

namespace {

const QStringList kStarters = {"Childrens Music", "Classical Music", "Rock Music"};
const QString kCharacters = QStringLiteral(
    "A valid entry can only contain letters, numbers, spaces, single quotes or underscores");

QPushButton* opener(Vellaro& w, const QString& panel) {
    MainMenuPanel* m = w.FrameMainMenu;
    if (panel == u"new")
        return m->CmdNewPlaylist;
    if (panel == u"modify")
        return m->CmdEditPlaylist;
    if (panel == u"copy")
        return m->CmdCopyPlaylist;
    return m->CmdDeletePlaylist;
}

QFrame* panelOf(Vellaro& w, const QString& panel) {
    if (panel == u"new")
        return w.FrameNewPlaylistName;
    if (panel == u"modify")
        return w.FrameModName;
    if (panel == u"copy")
        return w.FrameCopyPlaylist;
    return w.FrameDeletePlaylist;
}

QPushButton* mainMenuButtonOf(Vellaro& w, const QString& panel) {
    if (panel == u"new")
        return w.FrameNewPlaylistName->CmdNewCancel;
    if (panel == u"modify")
        return w.FrameModName->CancelModname;
    if (panel == u"copy")
        return w.FrameCopyPlaylist->CmdCopyPlaylistCancel;
    return w.FrameDeletePlaylist->CmdDeleteCancel;
}

}  // namespace

class PlaylistPanelsTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void panelsOpenBesideTheMenuButtonsAndGiveTheMenuBack_data() {
        QTest::addColumn<QString>("panel");
        QTest::addColumn<QSize>("twips");
        QTest::addColumn<QColor>("background");
        QTest::newRow("new") << "new" << QSize(3195, 2895) << QColor(0, 64, 64);
        QTest::newRow("modify") << "modify" << QSize(3105, 2820) << QColor(0, 0, 128);
        QTest::newRow("copy") << "copy" << QSize(3150, 5250) << QColor(128, 64, 64);
        QTest::newRow("delete") << "delete" << QSize(3420, 5730) << QColor(128, 0, 0);
    }
    void panelsOpenBesideTheMenuButtonsAndGiveTheMenuBack() {
        QFETCH(QString, panel);
        QFETCH(QSize, twips);
        QFETCH(QColor, background);
        PlaylistScreens s;
        Vellaro& w = *s.window;
        QFrame* frame = panelOf(w, panel);
        QCOMPARE(frame->parentWidget(), w.FrameMainMenu);
        QCOMPARE(frame->size(), QSize(twipsToPixels(twips.width()), twipsToPixels(twips.height())));
        QCOMPARE(frame->palette().color(QPalette::Window), background);

        opener(w, panel)->click();
        QVERIFY(frame->isVisible());
        // 480 + 3390 + 3390 / 4 across; centred on the 6525-twip-high button panel.
        QCOMPARE(frame->pos(),
                 QPoint(twipsToPixels(4717.5), twipsToPixels(840 + (6525 - twips.height()) / 2.0)));
        QVERIFY(!s.menuEnabled());
        for (QWidget* b : w.mainMenuButtons())
            QVERIFY2(!b->isEnabled(), qPrintable(b->objectName()));
        QVERIFY(w.FrameMainMenu->ImLogo->isHidden());
        QVERIFY(s.rig.messages.texts().isEmpty());

        w.state().PlaylistChanged = true;
        mainMenuButtonOf(w, panel)->click();
        QVERIFY(frame->isHidden());
        QVERIFY(s.menuEnabled());
        QCOMPARE(w.state().PlaylistChanged, false);
    }

    void openingWithNoPlaylistTellsAndKeepsTheMenu_data() {
        QTest::addColumn<QString>("panel");
        QTest::addColumn<QString>("message");
        QTest::newRow("modify") << "modify"
                                << "No Playlists were found to modify";
        QTest::newRow("copy") << "copy"
                              << "No playlists were found to copy";
        QTest::newRow("delete") << "delete"
                                << "No playlists were found to delete";
    }
    void openingWithNoPlaylistTellsAndKeepsTheMenu() {
        QFETCH(QString, panel);
        QFETCH(QString, message);
        PlaylistScreens s;
        s.rig.removeAllPlaylists();
        opener(*s.window, panel)->click();
        QCOMPARE(s.rig.messages.texts(), QStringList{message});
        QCOMPARE(s.rig.messages.shown[0].buttons, MessageButtons::Ok);
        QCOMPARE(s.rig.messages.shown[0].title, QStringLiteral("vellaro"));
        QVERIFY(panelOf(*s.window, panel)->isHidden());
        QVERIFY(s.menuEnabled());
    }

    void namesAreListedWithoutRegardToCase() {
        PlaylistScreens s;
        writeFile(s.pln("abba"), "");
        writeFile(s.pln("ZZ Top"), "");
        s.window->FrameMainMenu->CmdEditPlaylist->click();
        QCOMPARE(
            itemsOf(s.window->FrameModName->ListModname),
            (QStringList{"abba", "Childrens Music", "Classical Music", "Rock Music", "ZZ Top"}));
    }

    // New checks: empty, exists, then the characters; the text is taken as typed.
    void newRefusesInItsOrder_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty") << ""
                               << "A playlist name is required";
        QTest::newRow("other letter case") << "rock music"
                                           << "This playlist name already exists";
        QTest::newRow("exists before the characters") << "Old.Mix"
                                                      << "This playlist name already exists";
        QTest::newRow("spaces only") << "   "
                                     << "An entry is required";
        QTest::newRow("leading space") << " Rock"
                                       << "A valid entry cannot start with a space";
        QTest::newRow("trailing space") << "Rock Music "
                                        << "A valid entry cannot end with a space";
        QTest::newRow("hyphen") << "Hip-Hop" << kCharacters;
        QTest::newRow("path") << "../x" << kCharacters;
    }
    void newRefusesInItsOrder() {
        QFETCH(QString, text);
        QFETCH(QString, message);
        PlaylistScreens s;
        Vellaro& w = *s.window;
        writeFile(s.pln("Old.Mix"), "");
        w.FrameMainMenu->CmdNewPlaylist->click();
        w.FrameNewPlaylistName->TextNewPlaylistName->setText(text);
        w.FrameNewPlaylistName->CmdSubmitNew->click();

        QCOMPARE(s.rig.messages.texts(), QStringList{message});
        QCOMPARE(s.rig.messages.shown[0].buttons, MessageButtons::Ok);
        QCOMPARE(w.FrameNewPlaylistName->TextNewPlaylistName->text(), text);
        QVERIFY(w.FrameNewPlaylistName->isVisible());
        QVERIFY(w.FrameEditor->isHidden());
        QVERIFY(!s.menuEnabled());
    }

    void newOpensAnEmptyEditorAndWritesNothing() {
        PlaylistScreens s;
        Vellaro& w = *s.window;
        w.FrameEditor->PlayList->addItem(QStringLiteral("/left/over.mp3"));
        w.FrameMainMenu->CmdNewPlaylist->click();
        QCOMPARE(w.FrameNewPlaylistName->TextNewPlaylistName->text(), QString());
        QTest::keyClicks(w.FrameNewPlaylistName->TextNewPlaylistName, "Bob's Mix_2");
        w.FrameNewPlaylistName->CmdSubmitNew->click();

        QVERIFY(s.rig.messages.texts().isEmpty());
        QCOMPARE(w.state().PlaylistName, QStringLiteral("Bob's Mix_2"));
        QCOMPARE(w.FrameEditor->PlayList->count(), 0);
        QCOMPARE(w.FrameEditor->LabShowName->text(), QStringLiteral("Bob's Mix_2"));
        QVERIFY(w.FrameEditor->isVisible());
        QVERIFY(w.FrameMainMenu->isHidden());
        for (QWidget* b : w.mainMenuButtons())
            QVERIFY(b->isEnabled());
        QVERIFY(!QFile::exists(s.pln("Bob's Mix_2")));

        // Opening New again starts from an empty box.
        w.FrameEditor->CmdPlayCancel->click();
        w.FrameMainMenu->CmdNewPlaylist->click();
        QCOMPARE(w.FrameNewPlaylistName->TextNewPlaylistName->text(), QString());
    }

    // Copy checks: the characters, exists, then the choice of a playlist.
    void copyRefusesInItsOrder_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("chosen");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty") << "" << true << "An entry is required";
        QTest::newRow("spaces only") << "   " << true << "An entry is required";
        QTest::newRow("characters before exists") << "Old.Mix" << true << kCharacters;
        QTest::newRow("trailing space")
            << "Rock Music " << true << "A valid entry cannot end with a space";
        QTest::newRow("other letter case")
            << "ROCK MUSIC" << true
            << "A playlist by this name exists already, please enter a new name";
        QTest::newRow("exists before the choice")
            << "Rock Music" << false
            << "A playlist by this name exists already, please enter a new name";
        QTest::newRow("nothing chosen")
            << "Fresh" << false << "Please choose an existing playlist to copy";
    }
    void copyRefusesInItsOrder() {
        QFETCH(QString, text);
        QFETCH(bool, chosen);
        QFETCH(QString, message);
        PlaylistScreens s;
        Vellaro& w = *s.window;
        writeFile(s.pln("Old.Mix"), "");
        const QStringList before = QDir(s.rig.appDir).entryList(QDir::Files);
        w.FrameMainMenu->CmdCopyPlaylist->click();
        CopyPlaylistPanel* copy = w.FrameCopyPlaylist;
        if (chosen)
            clickRow(copy->ListCopyPlaylist, 0);
        copy->TextCopyPlaylist->setText(text);
        copy->CmdCopyPlaylistFile->click();

        QCOMPARE(s.rig.messages.texts(), QStringList{message});
        QCOMPARE(copy->TextCopyPlaylist->text(), text);
        QVERIFY(copy->isVisible());
        QCOMPARE(QDir(s.rig.appDir).entryList(QDir::Files), before);
    }

    void copyWritesTheSameLinesAndListsTheCopyInItsPlace() {
        PlaylistScreens s;
        Vellaro& w = *s.window;
        const QByteArray source = "/gone/one.mp3\r\n" + s.song("two.wav").toUtf8() + "\r\n";
        writeFile(s.pln("Rock Music"), source);
        w.FrameMainMenu->CmdCopyPlaylist->click();
        CopyPlaylistPanel* copy = w.FrameCopyPlaylist;
        clickRow(copy->ListCopyPlaylist, 2);
        QCOMPARE(copy->ListCopyPlaylist->selectedRow(), 2);
        QTest::keyClicks(copy->TextCopyPlaylist, "Country");
        copy->CmdCopyPlaylistFile->click();

        QCOMPARE(s.rig.messages.texts(), QStringList{"Playlist Copied"});
        QCOMPARE(fileBytes(s.pln("Country")), source);
        QCOMPARE(fileBytes(s.pln("Rock Music")), source);
        QCOMPARE(itemsOf(copy->ListCopyPlaylist),
                 (QStringList{"Childrens Music", "Classical Music", "Country", "Rock Music"}));
        QCOMPARE(copy->TextCopyPlaylist->text(), QString());
        QVERIFY(copy->isVisible());
        QVERIFY(!s.menuEnabled());

        // The name box keeps what it held when the panel is left and opened again.
        copy->TextCopyPlaylist->setText(QStringLiteral("Half typed"));
        copy->CmdCopyPlaylistCancel->click();
        w.FrameMainMenu->CmdCopyPlaylist->click();
        QCOMPARE(copy->TextCopyPlaylist->text(), QStringLiteral("Half typed"));
    }

    void copyThatCannotBeWrittenTellsWhy() {
        PlaylistScreens s;
        Vellaro& w = *s.window;
        QVERIFY(QDir().mkdir(s.pln("Folder")));  // not a playlist, but in the way of the copy
        w.FrameMainMenu->CmdCopyPlaylist->click();
        clickRow(w.FrameCopyPlaylist->ListCopyPlaylist, 0);
        w.FrameCopyPlaylist->TextCopyPlaylist->setText(QStringLiteral("Folder"));
        w.FrameCopyPlaylist->CmdCopyPlaylistFile->click();
        QCOMPARE(s.rig.messages.texts().size(), 1);
        QVERIFY2(s.rig.messages.texts()[0].startsWith("The copy \"Folder\" could not be saved: "),
                 qPrintable(s.rig.messages.texts()[0]));
        QCOMPARE(w.FrameCopyPlaylist->TextCopyPlaylist->text(), QStringLiteral("Folder"));
        QVERIFY(QFileInfo(s.pln("Folder")).isDir());
    }

    void deleteAsksFirst_data() {
        QTest::addColumn<MessageAnswer>("answer");
        QTest::newRow("OK") << MessageAnswer::Ok;
        QTest::newRow("Cancel") << MessageAnswer::Cancel;
    }
    void deleteAsksFirst() {
        QFETCH(MessageAnswer, answer);
        PlaylistScreens s;
        Vellaro& w = *s.window;
        w.FrameMainMenu->CmdDeletePlaylist->click();
        s.rig.messages.answers = {answer};
        doubleClickRow(w.FrameDeletePlaylist->ListDeletePlaylist, 1);

        const QString ask =
            QStringLiteral("Are you sure you want to delete the playlist Classical Music");
        QCOMPARE(s.rig.messages.shown[0].buttons, MessageButtons::OkCancel);
        if (answer == MessageAnswer::Ok) {
            QCOMPARE(s.rig.messages.texts(),
                     (QStringList{ask, "Playlist Classical Music deleted"}));
            QVERIFY(!QFile::exists(s.pln("Classical Music")));
            QCOMPARE(itemsOf(w.FrameDeletePlaylist->ListDeletePlaylist),
                     (QStringList{"Childrens Music", "Rock Music"}));
        } else {
            QCOMPARE(s.rig.messages.texts(), QStringList{ask});
            QVERIFY(QFile::exists(s.pln("Classical Music")));
            QCOMPARE(itemsOf(w.FrameDeletePlaylist->ListDeletePlaylist), kStarters);
        }
        QVERIFY(w.FrameDeletePlaylist->isVisible());
    }

    void deletingTheLastPlaylistKeepsThePanelOpen() {
        PlaylistScreens s;
        Vellaro& w = *s.window;
        s.rig.removeAllPlaylists();
        writeFile(s.pln("Only"), "");
        w.FrameMainMenu->CmdDeletePlaylist->click();
        doubleClickRow(w.FrameDeletePlaylist->ListDeletePlaylist, 0);
        QCOMPARE(s.rig.messages.texts().last(), QStringLiteral("Playlist Only deleted"));
        QCOMPARE(w.FrameDeletePlaylist->ListDeletePlaylist->count(), 0);
        QVERIFY(w.FrameDeletePlaylist->isVisible());
        QVERIFY(!s.menuEnabled());

        // The starters come back at the next activation.
        w.FrameDeletePlaylist->CmdDeleteCancel->click();
        w.activate();
        QCOMPARE(w.playlists().store().names(), kStarters);
    }

    void doubleClickWithNothingSelected() {
        PlaylistScreens s;
        Vellaro& w = *s.window;
        w.FrameMainMenu->CmdDeletePlaylist->click();
        doubleClickBlank(w.FrameDeletePlaylist->ListDeletePlaylist);
        QCOMPARE(s.rig.messages.texts(), QStringList{"A file must be selected for deletion"});
        QCOMPARE(w.playlists().store().names(), kStarters);
        w.FrameDeletePlaylist->CmdDeleteCancel->click();

        // On Modify it does nothing at all.
        w.FrameMainMenu->CmdEditPlaylist->click();
        doubleClickBlank(w.FrameModName->ListModname);
        QCOMPARE(s.rig.messages.texts().size(), 1);
        QVERIFY(w.FrameModName->isVisible());
        QVERIFY(w.FrameEditor->isHidden());
    }

    // A carer's keys: Enter in the name box presses Continue; on Modify and Delete, Enter or
    // Space let go on the selected line does what a double-click does, once, however long the
    // key was held.
    void keysDoWhatTheMouseDoes_data() {
        QTest::addColumn<QString>("panel");
        QTest::addColumn<int>("key");
        QTest::newRow("new, Enter") << "new" << int(Qt::Key_Return);
        QTest::newRow("new, keypad Enter") << "new" << int(Qt::Key_Enter);
        QTest::newRow("modify, Enter") << "modify" << int(Qt::Key_Return);
        QTest::newRow("modify, Space") << "modify" << int(Qt::Key_Space);
        QTest::newRow("delete, Enter") << "delete" << int(Qt::Key_Return);
        QTest::newRow("delete, Space") << "delete" << int(Qt::Key_Space);
    }
    void keysDoWhatTheMouseDoes() {
        QFETCH(QString, panel);
        QFETCH(int, key);
        PlaylistScreens s;
        Vellaro& w = *s.window;
        opener(w, panel)->click();
        if (panel == u"new") {
            QTest::keyClicks(w.FrameNewPlaylistName->TextNewPlaylistName, "Keyed");
            tapKey(key);
            QVERIFY(s.rig.messages.texts().isEmpty());
            QVERIFY(w.FrameEditor->isVisible());
            QCOMPARE(w.state().PlaylistName, QStringLiteral("Keyed"));
            return;
        }
        auto* list = static_cast<QListWidget*>(panelOf(w, panel)->findChild<ListBox*>());
        QCOMPARE(QApplication::focusWidget(), list);
        QTest::keyClick(list, Qt::Key_End);  // the carer moves to the last line
        QCOMPARE(list->currentRow(), 2);
        keyDown(key);
        keyDown(key, Qt::NoModifier, true);
        keyDown(key, Qt::NoModifier, true);
        QVERIFY(s.rig.messages.texts().isEmpty());
        QVERIFY(w.FrameEditor->isHidden());
        keyUp(key);
        if (panel == u"modify") {
            QCOMPARE(w.state().PlaylistName, QStringLiteral("Rock Music"));
            QVERIFY(w.FrameEditor->isVisible());
            QVERIFY(s.rig.messages.texts().isEmpty());
        } else {
            QCOMPARE(s.rig.messages.texts(),
                     (QStringList{"Are you sure you want to delete the playlist Rock Music",
                                  "Playlist Rock Music deleted"}));
            QVERIFY(!QFile::exists(s.pln("Rock Music")));
        }
    }

    // Modify opens the editor on the entries whose files are still there.
    void modifyOpensTheEditorOnTheExistingEntries() {
        PlaylistScreens s;
        Vellaro& w = *s.window;
        const QString a = s.song("a.mp3");
        const QString c = s.song("sub/c.wav");
        writeFile(s.pln("Mix"), (a + "\r\n/gone/b.mp3\r\n" + c + "\r\n" + a + "\r\n").toUtf8());
        w.state().PlaylistChanged = true;
        w.FrameMainMenu->CmdEditPlaylist->click();
        doubleClickRow(w.FrameModName->ListModname, rowOf(w.FrameModName->ListModname, "Mix"));

        QVERIFY(s.rig.messages.texts().isEmpty());
        QCOMPARE(w.state().PlaylistName, QStringLiteral("Mix"));
        QCOMPARE(itemsOf(w.FrameEditor->PlayList), (QStringList{a, c, a}));
        QCOMPARE(w.state().Songs, (QStringList{a, c, a}));
        QCOMPARE(w.state().PlaylistChanged, false);
        QCOMPARE(w.FrameEditor->LabShowName->text(), QStringLiteral("Mix"));
        QVERIFY(w.FrameEditor->isVisible());
        QVERIFY(w.FrameMainMenu->isHidden());
        QVERIFY(!(w.windowState() & Qt::WindowMaximized));

        // Saved without a change, the file keeps only those entries.
        w.FrameEditor->CmdPlaylistSave->click();
        QCOMPARE(fileBytes(s.pln("Mix")), (a + "\r\n" + c + "\r\n" + a + "\r\n").toUtf8());
        QVERIFY(w.FrameModName->isHidden());
        QVERIFY(s.menuEnabled());
    }

    void modifyOfAnOverlongPlaylistSaysSoInTheEditor() {
        PlaylistScreens s;
        Vellaro& w = *s.window;
        const QByteArray line = s.song("a.mp3").toUtf8() + "\r\n";
        writeFile(s.pln("Huge"), line.repeated(9001));
        w.FrameMainMenu->CmdEditPlaylist->click();
        doubleClickRow(w.FrameModName->ListModname, rowOf(w.FrameModName->ListModname, "Huge"));
        QCOMPARE(w.FrameEditor->PlayList->count(), 9000);
        QCOMPARE(w.state().songCount(), qint16(9000));
        QVERIFY(w.playlists().loadTruncated());
        QCOMPARE(s.rig.messages.texts(),
                 QStringList{"This playlist has more than 9000 entries. Only the first 9000 were "
                             "loaded, and saving it keeps only those."});
        QVERIFY(w.FrameEditor->isVisible());

        // The player's load says nothing; it reads the flag instead.
        w.playlists().loadPlaylist();
        QCOMPARE(s.rig.messages.texts().size(), 1);
    }

    // A file far larger than a playlist can be is no playlist: the carer is told, and no editor
    // opens that could save over it.
    void modifyOfAFileFarTooLargeTellsAndStays() {
        PlaylistScreens s;
        Vellaro& w = *s.window;
        writeFile(s.pln("Huge"), s.song("a.mp3").toUtf8() + "\r\n");
        QVERIFY(QFile::resize(s.pln("Huge"), 100'000'000));  // sparse
        w.FrameMainMenu->CmdEditPlaylist->click();
        doubleClickRow(w.FrameModName->ListModname, rowOf(w.FrameModName->ListModname, "Huge"));
        QCOMPARE(s.rig.messages.texts(),
                 QStringList{"The playlist \"Huge\" could not be read: at 100.0 MB it is far "
                             "larger than a playlist can be"});
        QVERIFY(w.FrameEditor->isHidden());
        QVERIFY(w.FrameModName->isVisible());
        QCOMPARE(QFileInfo(s.pln("Huge")).size(), 100'000'000);
    }

    // "Import a Playlist": the chosen file becomes a playlist named after it, a second import
    // of the same name takes the next number, and a cancelled chooser does nothing.
    void importMakesAPlaylistThroughTheStore() {
        PlaylistScreens s;
        MainMenuPanel* menu = s.window->FrameMainMenu;
        const QString a = s.song("a.mp3");
        const QString b = s.song("sub/b.flac");
        const QString m3u = s.songs.filePath("Party Mix!.m3u8");
        writeFile(m3u,
                  "#EXTM3U\r\n#EXTINF:3,A\r\na.mp3\r\nsub/b.flac\r\ngone.mp3\r\n"
                  "http://radio.example/live\r\n");

        s.rig.files.fileAnswers = {{m3u}, {m3u}};
        click(menu->CmdImportPlaylist);
        click(menu->CmdImportPlaylist);
        click(menu->CmdImportPlaylist);  // cancelled

        const QByteArray lines = (a + "\r\n" + b + "\r\n").toUtf8();
        QCOMPARE(fileBytes(s.pln("Party Mix")), lines);
        QCOMPARE(fileBytes(s.pln("Party Mix 2")), lines);
        const QString told =
            "\" with 2 entries; 1 entry was not found: gone.mp3; 1 stream was refused, as only "
            "files on this computer can be played: http://radio.example/live";
        QCOMPARE(s.rig.messages.texts(),
                 (QStringList{"Imported the playlist \"Party Mix" + told,
                              "Imported the playlist \"Party Mix 2" + told}));
        QVERIFY(s.rig.files.asked.value(0).startsWith("Import a Playlist: Playlists (*.m3u "));
        QVERIFY(s.menuEnabled());
    }

    // A playlist called as the music CD would be taken for the CD by the picker and never play:
    // the CD's word is a taken name, in any case, as an existing playlist's is.
    void importNamedLikeTheMusicCdTakesANumber() {
        PlaylistScreens s;
        s.song("a.mp3");
        const QString m3u = s.songs.filePath("music cd.m3u");
        writeFile(m3u, "a.mp3\n");
        s.rig.files.fileAnswers = {{m3u}};
        click(s.window->FrameMainMenu->CmdImportPlaylist);
        QVERIFY(QFileInfo::exists(s.pln("music cd 2")));
        QVERIFY(!QFileInfo::exists(s.pln("music cd")));
    }

    void importOfNothingPlayableWritesNoPlaylist() {
        PlaylistScreens s;
        const QString pls = s.songs.filePath("radio.pls");
        writeFile(pls, "[playlist]\nFile1=http://radio.example/live\n");
        const QStringList before = QDir(s.rig.appDir).entryList({"*.pln"});
        s.rig.files.fileAnswers = {{pls}};
        click(s.window->FrameMainMenu->CmdImportPlaylist);
        QCOMPARE(QDir(s.rig.appDir).entryList({"*.pln"}), before);
        QCOMPARE(s.rig.messages.texts(),
                 QStringList{"Nothing was imported: the playlist names no file that exists on "
                             "this computer; 1 stream was refused, as only files on this "
                             "computer can be played: http://radio.example/live"});
    }

    // The button stands in free space of the main menu, over none of its other controls, and
    // as tall as the menu's buttons.
    void importButtonStandsInFreeSpace() {
        PlaylistScreens s;
        MainMenuPanel* menu = s.window->FrameMainMenu;
        QPushButton* import = menu->CmdImportPlaylist;
        QVERIFY(import->isVisible());
        QVERIFY(menu->rect().contains(import->geometry()));
        // The panels opened over the menu (the Language screen) are hidden while it shows.
        for (QWidget* other : menu->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            if (other != import && other->isVisible())
                QVERIFY2(!other->geometry().intersects(import->geometry()),
                         qPrintable(other->objectName()));
        QCOMPARE(import->height(), menu->CmdPlayAll->height());
        QVERIFY(import->fontMetrics().horizontalAdvance(import->text()) < import->width());
    }

    void startersAreWrittenAtActivationOnlyIntoAnEmptyDirectory() {
        PlaylistScreens s;
        Vellaro& w = *s.window;
        const QByteArray d = s.rig.appDir.toUtf8() + '/';
        QCOMPARE(w.playlists().store().names(), kStarters);
        QCOMPARE(fileBytes(s.pln("Classical Music")),
                 d + "overture_by_brenlow.mp3\r\n" + d + "concerto_21_by_brenlow.mp3\r\n");

        s.rig.removeAllPlaylists();
        writeFile(s.pln("mine"), "");
        w.secondaryWindowClosed();
        QCOMPARE(w.playlists().store().names(), QStringList{"mine"});
        QVERIFY(s.rig.messages.texts().isEmpty());
    }
};

QTEST_MAIN(PlaylistPanelsTest)
#include "test_playlist_panels.moc"
