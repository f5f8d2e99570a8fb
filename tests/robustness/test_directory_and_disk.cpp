// Files that go away or cannot be written while the program runs: a playlist deleted while the
// picker shows it, songs deleted while the session plays, a full disk and an application
// directory that takes no files. Nothing hangs, no old file is harmed and the carer is told.
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "FileBytes.h"
#include "FileSizeLimit.h"
#include "Input.h"
#include "SessionFixture.h"
#include "app/MainMenuPanel.h"
#include "app/Vellaro.h"
#include "base/RunState.h"
#include "playlists/ListBox.h"
#include "playlists/PlaylistPanels.h"

using namespace vellaro;
using namespace vellaro::test;

class DirectoryAndDiskTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void aPlaylistDeletedWhileThePickerShowsItIsRefusedAndThePickerStays() {
        SessionFixture f(sessionOptions(1));
        f.addPlaylist("A", {"a.mp3"});
        f.addPlaylist("B", {"b.mp3"});
        bool openAfterMessage = false;
        f.at(0.5, [&] { QVERIFY(QFile::remove(f.rig.appDir + "/A.pln")); });
        f.at(1, [] { tapKey(Qt::Key_Return); });
        f.at(2, [&] { openAfterMessage = f.w->framePickPlaylist->isVisible(); });
        f.at(3, [] { tapKey(Qt::Key_Space); });
        f.at(4, [] { tapKey(Qt::Key_Return); });
        QVERIFY(f.choose(20));
        QCOMPARE(f.rig.messages.texts(),
                 QStringList{"This playlist does not have any valid songs or movies"});
        QVERIFY(openAfterMessage);
        QCOMPARE(f.state().PlaylistName, QStringLiteral("B"));
    }

    // The real engine refuses a path that is no longer a regular file; the fake is told so.
    void songsDeletedWhileTheyPlayArePassedOver_data() {
        QTest::addColumn<QStringList>("deleted");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("the next song")
            << QStringList{"b.mp3"} << QStringList{"a.mp3", "b.mp3", "c.mp3", "a.mp3"};
        QTest::newRow("the playing song")
            << QStringList{"a.mp3"} << QStringList{"a.mp3", "b.mp3", "c.mp3", "a.mp3", "b.mp3"};
        QTest::newRow("every song") << QStringList{"a.mp3", "b.mp3", "c.mp3"}
                                    << QStringList{"a.mp3", "b.mp3", "c.mp3", "a.mp3"};
    }
    void songsDeletedWhileTheyPlayArePassedOver() {
        QFETCH(QStringList, deleted);
        QFETCH(QStringList, expected);
        SessionFixture f(sessionOptions(1));
        for (const char* name : {"a.mp3", "b.mp3", "c.mp3"})
            f.media(name, 5);
        f.addPlaylist("A", {"a.mp3", "b.mp3", "c.mp3"});
        f.at(0.5, [] { tapKey(Qt::Key_Return); });
        f.at(2, [&] {
            for (const QString& name : deleted) {
                const QString path = f.rig.appDir + '/' + name;
                QVERIFY(QFile::remove(path));
                f.rig.media.unplayable.append(path);
            }
        });
        // Still answering: the step scan moves on the press after the deletions.
        qint16 highlightBefore = -1, highlightAfter = -1;
        f.at(16, [&] { highlightBefore = f.state().ActionCode; });
        f.at(16.2, [] { tapKey(Qt::Key_Space); });
        f.at(16.6, [&] { highlightAfter = f.state().ActionCode; });
        QVERIFY(!f.play(17));
        QVERIFY2(f.played().mid(0, expected.size()) == expected, qPrintable(f.played().join(' ')));
        QVERIFY(highlightAfter != highlightBefore);
    }

    void aCopyOnAFullDiskTellsWhyAndWritesNothing() {
        SessionFixture f(sessionOptions(1));
        QStringList many;
        for (int i = 0; i < 40; ++i)
            many.append(QStringLiteral("song %1.mp3").arg(i));
        f.addPlaylist("Old", many);
        const QByteArray old = fileBytes(f.rig.appDir + "/Old.pln");
        f.w->FrameMainMenu->CmdCopyPlaylist->click();
        CopyPlaylistPanel* copy = f.w->FrameCopyPlaylist;
        copy->ListCopyPlaylist->setCurrentRow(0);
        copy->TextCopyPlaylist->setText(QStringLiteral("New"));
        {
            const FileSizeLimit diskFull(old.size() / 2);
            copy->CmdCopyPlaylistFile->click();
        }
        QCOMPARE(f.rig.messages.shown.size(), 1);
        QVERIFY2(f.rig.messages.shown[0].text.startsWith("The copy \"New\" could not be saved: "),
                 qPrintable(f.rig.messages.shown[0].text));
        QCOMPARE(fileBytes(f.rig.appDir + "/Old.pln"), old);
        QCOMPARE(QDir(f.rig.appDir).entryList({"*.pln"}, QDir::Files | QDir::Hidden),
                 QStringList{"Old.pln"});
        QVERIFY(copy->isVisible());
    }

    // As root no permission keeps a file from being written, so a limit of no bytes per file
    // stands in for a directory that takes no files: the starter playlists cannot be made.
    void anApplicationDirectoryThatTakesNoFilesStillRunsAndTells() {
        SessionFixture f(sessionOptions(1));
        const QStringList before = QDir(f.rig.appDir).entryList(QDir::Files | QDir::Hidden);
        f.rig.messages.shown.clear();
        bool ended = false;
        {
            const FileSizeLimit nothingFits(0);
            ended = f.play(10);
        }
        QVERIFY(ended);
        const QStringList told = f.rig.messages.texts();
        QVERIFY2(told.size() == 2, qPrintable(told.join('|')));
        QVERIFY2(told[0].startsWith("The playlist \"Childrens Music\" could not be saved: "),
                 qPrintable(told[0]));
        QCOMPARE(told[1], QStringLiteral("No playlists were found"));
        QVERIFY(f.w->FrameMainMenu->isVisible());
        QVERIFY(f.elapsed() < 1);
        // No half-made file is left behind.
        QCOMPARE(QDir(f.rig.appDir).entryList(QDir::Files | QDir::Hidden), before);
    }
};

QTEST_MAIN(DirectoryAndDiskTest)
#include "test_directory_and_disk.moc"
