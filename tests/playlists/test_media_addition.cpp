// What a folder adds to the editor: the walk (order, hidden files, subfolders, kinds by ending or
// by content) and the one summary message.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "Fakes.h"
#include "playlists/MediaAddition.h"

using namespace vellaro;
using vellaro::test::FakeMediaProbe;

namespace {

// A file of a few bytes at each relative path, its folders made on the way.
void makeTree(const QString& root, const QStringList& files) {
    for (const QString& file : files) {
        const QString path = root + u'/' + file;
        QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("bytes");
    }
}

QStringList relativeTo(const QString& root, const QStringList& paths) {
    QStringList relative;
    for (const QString& path : paths)
        relative.append(QDir(root).relativeFilePath(path));
    return relative;
}

}  // namespace

class MediaAdditionTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // `songs` and `movies` are the files the probe finds a song or movie in.
    void folder_data() {
        QTest::addColumn<QStringList>("tree");
        QTest::addColumn<QStringList>("songs");
        QTest::addColumn<QStringList>("movies");
        QTest::addColumn<QStringList>("added");
        QTest::addColumn<QString>("summary");
        QTest::newRow("by name, numbers in order, a subfolder at its place")
            << QStringList{"b.mp3",  "Track 10.mp3", "Track 2.mp3",
                           "A.flac", "sub/c.ogg",    "sub/deeper/d.AVI"}
            << QStringList{"sub/c.ogg"} << QStringList()
            << QStringList{"A.flac",           "b.mp3",       "sub/c.ogg",
                           "sub/deeper/d.AVI", "Track 2.mp3", "Track 10.mp3"}
            << "Added 5 songs and 1 movie";
        QTest::newRow("hidden files and folders left out")
            << QStringList{".hidden.mp3", ".cache/x.mp3", "v.mkv"} << QStringList()
            << QStringList{"v.mkv"} << QStringList{"v.mkv"} << "Added 1 movie";
        QTest::newRow("unplayable files named from the chosen folder")
            << QStringList{"notes.txt", "art/cover.jpg", "x.mp4", "s.wav", "t.ape"}
            << QStringList{"t.ape"} << QStringList() << QStringList{"s.wav", "t.ape"}
            << "Added 2 songs; 3 files were not playable: art/cover.jpg, notes.txt, x.mp4";
        QTest::newRow("movies alone")
            << QStringList{"a.mpeg", "b.wmv"} << QStringList() << QStringList()
            << QStringList{"a.mpeg", "b.wmv"} << "Added 2 movies";
        QTest::newRow("one unplayable file and nothing else")
            << QStringList{"readme"} << QStringList() << QStringList() << QStringList()
            << "No songs or movies were found to add; 1 file was not playable: readme";
        QTest::newRow("an empty folder") << QStringList() << QStringList() << QStringList()
                                         << QStringList() << "No songs or movies were found to add";
    }
    void folder() {
        QFETCH(QStringList, tree);
        QFETCH(QStringList, songs);
        QFETCH(QStringList, movies);
        QFETCH(QStringList, added);
        QFETCH(QString, summary);
        QTemporaryDir dir;
        makeTree(dir.path(), tree);
        FakeMediaProbe probe;
        for (const QString& s : songs)
            probe.kinds.insert(dir.filePath(s), MediaKind::Song);
        for (const QString& m : movies)
            probe.kinds.insert(dir.filePath(m), MediaKind::Movie);
        MediaAddition addition;
        addition.addFolder(dir.path(), probe);
        QCOMPARE(relativeTo(dir.path(), addition.paths), added);
        QCOMPARE(additionSummary(addition), summary);
        // Only what the ending does not tell is looked into.
        for (const QString& path : probe.probed)
            QVERIFY2(!kindByEnding(path), qPrintable(path));
    }

    void longListsOfUnplayableFilesAreCut() {
        QStringList tree;
        for (int i = 1; i <= 12; ++i)
            tree.append(QStringLiteral("f%1.txt").arg(i, 2, 10, QLatin1Char('0')));
        QTemporaryDir dir;
        makeTree(dir.path(), tree);
        FakeMediaProbe probe;
        MediaAddition addition;
        addition.addFolder(dir.path(), probe);
        QCOMPARE(additionSummary(addition),
                 "No songs or movies were found to add; 12 files were not playable: " +
                     tree.mid(0, 10).join(", ") + " and 2 more");
    }

    void aLinkBackUpTheTreeIsWalkedOnce() {
        QTemporaryDir dir;
        makeTree(dir.path(), {"a.mp3", "sub/b.mp3"});
        QVERIFY(QFile::link(dir.path(), dir.filePath("sub/up")));
        FakeMediaProbe probe;
        MediaAddition addition;
        addition.addFolder(dir.path(), probe);
        QCOMPARE(relativeTo(dir.path(), addition.paths), (QStringList{"a.mp3", "sub/b.mp3"}));
    }

    // A link out of the chosen folder is not followed, whether to a folder (one to / would walk
    // the whole computer) or to a file; a link to a place inside it is.
    void linksOutOfTheFolderAreNotFollowed() {
        QTemporaryDir dir;
        QTemporaryDir outside;
        makeTree(dir.path(), {"a.mp3", "sub/b.mp3"});
        makeTree(outside.path(), {"x.mp3", "deep/y.mp3"});
        QVERIFY(QFile::link(outside.path(), dir.filePath("out")));
        QVERIFY(QFile::link(outside.filePath("x.mp3"), dir.filePath("sub/x.mp3")));
        QVERIFY(QFile::link("/", dir.filePath("root")));
        QVERIFY(QFile::link(dir.filePath("sub/b.mp3"), dir.filePath("c.mp3")));
        FakeMediaProbe probe;
        MediaAddition addition;
        addition.addFolder(dir.path(), probe);
        QCOMPARE(relativeTo(dir.path(), addition.paths),
                 (QStringList{"a.mp3", "c.mp3", "sub/b.mp3"}));
        QCOMPARE(additionSummary(addition),
                 "Added 3 songs; 3 links that lead out of the folder were not followed");
    }

    void aNameWithALineBreakIsNotAdded() {
        QTemporaryDir dir;
        makeTree(dir.path(), {"two\nlines.mp3", "one.mp3"});
        FakeMediaProbe probe;
        MediaAddition addition;
        addition.addFolder(dir.path(), probe);
        QCOMPARE(relativeTo(dir.path(), addition.paths), QStringList{"one.mp3"});
        QCOMPARE(addition.unplayable, QStringList{"two\nlines.mp3"});
    }
};

QTEST_GUILESS_MAIN(MediaAdditionTest)
#include "test_media_addition.moc"
