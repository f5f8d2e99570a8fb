// The playlist files on disk: loading, names, saving, copying, deleting, the starters, and
// names that try to leave the application directory.
#include <sys/stat.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "playlists/PlaylistStore.h"

using namespace vellaro;

namespace {

void writeAll(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY2(f.open(QIODevice::WriteOnly), qPrintable(path));
    QCOMPARE(f.write(bytes), bytes.size());
}

QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

void makeFifo(const QString& path) {
    QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
}

// Ends the test process when a read blocks, instead of waiting for the suite's timeout.
struct Watchdog {
    Watchdog() { alarm(10); }
    ~Watchdog() { alarm(0); }
};

// Everything in a folder, hidden entries included.
QStringList entriesOf(const QString& dir) {
    return QDir(dir).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// An application directory with room beside it, so a file outside it can be watched.
struct Fixture {
    QTemporaryDir root;
    QString app = root.path() + QStringLiteral("/app");
    QString songs = root.path() + QStringLiteral("/songs");
    Fixture() {
        QDir().mkpath(app);
        QDir().mkpath(songs);
    }
    QString song(const QString& name) {
        const QString path = songs + u'/' + name;
        writeAll(path, "sound");
        return path;
    }
    QString pln(const QString& name) const { return app + u'/' + name + QStringLiteral(".pln"); }
};

}  // namespace

class PlaylistStoreTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // Only regular files are songs; a folder, a device or a pipe is skipped, as is a missing
    // file, and the order and repeats of the file are kept.
    void loadKeepsOnlyExistingRegularFiles() {
        Fixture fx;
        const QString a = fx.song(QStringLiteral("a.mp3"));
        const QString b = fx.song(QStringLiteral("b c.wav"));
        const QString folder = fx.songs + QStringLiteral("/folder.mp3");
        QVERIFY(QDir().mkdir(folder));
        const QString pipe = fx.songs + QStringLiteral("/pipe.mp3");
        makeFifo(pipe);
        const QString link = fx.songs + QStringLiteral("/link.mp3");
        QVERIFY(QFile::link(a, link));
        const QStringList lines = {a,
                                   fx.songs + QStringLiteral("/deleted.mp3"),
                                   folder,
                                   b,
                                   pipe,
                                   QStringLiteral("/dev/null"),
                                   QString(),
                                   QStringLiteral("C:\\Music\\a.mp3"),
                                   QStringLiteral("../songs/a.mp3"),
                                   link,
                                   a};
        writeAll(fx.pln(QStringLiteral("Mix")), lines.join(QStringLiteral("\r\n")).toUtf8());

        const Watchdog watchdog;
        const LoadedPlaylist loaded = PlaylistStore(fx.app).load(QStringLiteral("Mix"));
        QCOMPARE(loaded.songs, (QStringList{a, b, link, a}));
        QVERIFY(!loaded.truncated);
    }

    void loadWithoutAFile_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("missing") << QStringLiteral("missing");
        QTest::newRow("a folder") << QStringLiteral("folder");
        QTest::newRow("a pipe, which must not block") << QStringLiteral("pipe");
    }
    void loadWithoutAFile() {
        QFETCH(QString, kind);
        Fixture fx;
        if (kind == QStringLiteral("folder"))
            QVERIFY(QDir().mkdir(fx.pln(QStringLiteral("X"))));
        if (kind == QStringLiteral("pipe"))
            makeFifo(fx.pln(QStringLiteral("X")));
        const Watchdog watchdog;
        const LoadedPlaylist loaded = PlaylistStore(fx.app).load(QStringLiteral("X"));
        QCOMPARE(loaded.songs, QStringList());
        QVERIFY(!loaded.truncated);
    }

    void atMost9000Entries_data() {
        QTest::addColumn<int>("existing");
        QTest::addColumn<bool>("missingAtEnd");
        QTest::addColumn<bool>("truncated");
        QTest::newRow("9000") << 9000 << false << false;
        QTest::newRow("9000 and a missing one") << 9000 << true << false;
        QTest::newRow("9001") << 9001 << false << true;
    }
    void atMost9000Entries() {
        QFETCH(int, existing);
        QFETCH(bool, missingAtEnd);
        QFETCH(bool, truncated);
        Fixture fx;
        const QByteArray line = fx.song(QStringLiteral("a.mp3")).toUtf8() + "\r\n";
        QByteArray file = line.repeated(existing);
        if (missingAtEnd)
            file += "/no/such/song.mp3\r\n";
        writeAll(fx.pln(QStringLiteral("Long")), file);
        const LoadedPlaylist loaded = PlaylistStore(fx.app).load(QStringLiteral("Long"));
        QCOMPARE(loaded.songs.size(), 9000);
        QCOMPARE(loaded.truncated, truncated);
    }

    // Only regular "*.pln" files with a usable name are playlists; the list ignores case.
    void namesSortedWithoutRegardToCase() {
        Fixture fx;
        for (const char* name :
             {"rock.pln", "Rock Music.pln", "alpha.pln", "Beta.pln", "zed.PLN", "notes.txt", "pln",
              ".hidden.pln", "back\\slash.pln", "Bob's_Mix 2.pln"}) {
            writeAll(fx.app + u'/' + QString::fromUtf8(name), "");
        }
        QVERIFY(QDir().mkdir(fx.pln(QStringLiteral("Folder"))));
        makeFifo(fx.pln(QStringLiteral("Pipe")));
        QCOMPARE(PlaylistStore(fx.app).names(),
                 (QStringList{"alpha", "Beta", "Bob's_Mix 2", "rock", "Rock Music", "zed"}));
    }

    // "rock music" is the playlist "Rock Music", as file names ignored case where these files
    // come from: it exists, loads, and a save replaces that file instead of adding another.
    void namesIgnoreCase() {
        Fixture fx;
        const QString a = fx.song(QStringLiteral("a.mp3"));
        writeAll(fx.pln(QStringLiteral("Rock Music")), a.toUtf8() + "\r\n");
        const PlaylistStore store(fx.app);
        QVERIFY(store.exists(QStringLiteral("rock music")));
        QVERIFY(store.exists(QStringLiteral("ROCK MUSIC")));
        QVERIFY(!store.exists(QStringLiteral("Rock")));
        QVERIFY(!store.exists(QStringLiteral("Rock Music.pln")));
        QCOMPARE(store.load(QStringLiteral("rock music")).songs, QStringList{a});

        QCOMPARE(store.save(QStringLiteral("ROCK MUSIC"), {a, a}), QString());
        QCOMPARE(entriesOf(fx.app), QStringList{"Rock Music.pln"});
        QCOMPARE(readAll(fx.pln(QStringLiteral("Rock Music"))),
                 a.toUtf8() + "\r\n" + a.toUtf8() + "\r\n");
    }

    void saveWritesExactBytesAndLoadsBack() {
        Fixture fx;
        const QString cafe = fx.song(QStringLiteral("Café.mp3"));
        const QString b = fx.song(QStringLiteral("b c.wav"));
        const PlaylistStore store(fx.app);
        QCOMPARE(store.save(QStringLiteral("New One"), {cafe, b, cafe}), QString());
        const QByteArray s = fx.songs.toUtf8();
        QCOMPARE(readAll(fx.pln(QStringLiteral("New One"))),
                 s + "/Caf\xc3\xa9.mp3\r\n" + s + "/b c.wav\r\n" + s + "/Caf\xc3\xa9.mp3\r\n");
        QCOMPARE(store.load(QStringLiteral("New One")).songs, (QStringList{cafe, b, cafe}));
        QCOMPARE(entriesOf(fx.app), QStringList{"New One.pln"});  // no temporary file is left
    }

    void saveFails() {
        Fixture fx;
        QVERIFY(QDir().mkdir(fx.pln(QStringLiteral("Taken"))));
        const QString onFolder = PlaylistStore(fx.app).save(QStringLiteral("Taken"), {"/a"});
        QVERIFY2(onFolder.startsWith(QStringLiteral("The playlist \"Taken\" could not be saved: ")),
                 qPrintable(onFolder));
        QVERIFY(QFileInfo(fx.pln(QStringLiteral("Taken"))).isDir());

        const QString noDir = PlaylistStore(fx.root.path() + QStringLiteral("/gone"))
                                  .save(QStringLiteral("X"), {"/a"});
        QVERIFY2(noDir.startsWith(QStringLiteral("The playlist \"X\" could not be saved: ")),
                 qPrintable(noDir));
        QCOMPARE(entriesOf(fx.app), QStringList{"Taken.pln"});
    }

    // Every line as it was, the entries of missing files and old code-page bytes included;
    // only the line ends become CR LF.
    void copyKeepsEveryLine() {
        Fixture fx;
        const QByteArray source = "/gone/one.mp3\nC:\\M\xfasica\\a.mp3\r\n\r\n/m/Caf\xc3\xa9.mp3";
        writeAll(fx.pln(QStringLiteral("Old")), source);
        writeAll(fx.pln(QStringLiteral("Zed")), "");
        const PlaylistStore store(fx.app);
        QCOMPARE(store.copy(QStringLiteral("old"), QStringLiteral("New Copy")), QString());
        QCOMPARE(readAll(fx.pln(QStringLiteral("New Copy"))),
                 QByteArray("/gone/one.mp3\r\nC:\\M\xfasica\\a.mp3\r\n\r\n/m/Caf\xc3\xa9.mp3\r\n"));
        QCOMPARE(readAll(fx.pln(QStringLiteral("Old"))), source);
        QCOMPARE(store.names(), (QStringList{"New Copy", "Old", "Zed"}));
    }

    void copyFails() {
        Fixture fx;
        const PlaylistStore store(fx.app);
        const QString missing = store.copy(QStringLiteral("Gone"), QStringLiteral("New"));
        QVERIFY2(missing.startsWith(QStringLiteral("The playlist \"Gone\" could not be read: ")),
                 qPrintable(missing));

        writeAll(fx.pln(QStringLiteral("Old")), "/a\r\n");
        QVERIFY(QDir().mkdir(fx.pln(QStringLiteral("Taken"))));
        const QString onFolder = store.copy(QStringLiteral("Old"), QStringLiteral("Taken"));
        QVERIFY2(onFolder.startsWith(QStringLiteral("The copy \"Taken\" could not be saved: ")),
                 qPrintable(onFolder));
        QCOMPARE(entriesOf(fx.app), (QStringList{"Old.pln", "Taken.pln"}));
    }

    void remove() {
        Fixture fx;
        writeAll(fx.pln(QStringLiteral("Old")), "/a\r\n");
        writeAll(fx.pln(QStringLiteral("Keep")), "/a\r\n");
        const PlaylistStore store(fx.app);
        QCOMPARE(store.remove(QStringLiteral("Old")), QString());
        QCOMPARE(store.names(), QStringList{"Keep"});
        const QString again = store.remove(QStringLiteral("Old"));
        QVERIFY2(again.startsWith(QStringLiteral("The playlist \"Old\" could not be deleted: ")),
                 qPrintable(again));
        QCOMPARE(store.names(), QStringList{"Keep"});
    }

    void starterPlaylists() {
        Fixture fx;
        writeAll(fx.app + QStringLiteral("/notes.txt"), "not a playlist");
        QVERIFY(QDir().mkdir(fx.pln(QStringLiteral("Folder"))));  // no playlist either
        const PlaylistStore store(fx.app);
        QCOMPARE(store.CreateDefaultPlaylists(), QString());

        QCOMPARE(store.names(), (QStringList{"Childrens Music", "Classical Music", "Rock Music"}));
        const QByteArray d = fx.app.toUtf8() + '/';
        QCOMPARE(readAll(fx.pln(QStringLiteral("Childrens Music"))),
                 d + "big_top.mp3\r\n" + d + "little_tike.mp3\r\n" + d + "merry_go_round.mp3\r\n" +
                     d + "playground_pals.mp3\r\n" + d + "toy_factory.mp3\r\n" + d +
                     "show_and_tell.mp3\r\n");
        QCOMPARE(readAll(fx.pln(QStringLiteral("Classical Music"))),
                 d + "overture_by_brenlow.mp3\r\n" + d + "concerto_21_by_brenlow.mp3\r\n");
        QCOMPARE(readAll(fx.pln(QStringLiteral("Rock Music"))),
                 d + "Rain_Dance.mp3\r\n" + d + "inner_city.mp3\r\n" + d + "pickup_and_go.mp3\r\n" +
                     d + "summer_is_here.mp3\r\n");

        // Once all are deleted they come back.
        for (const QString& name : store.names())
            QCOMPARE(store.remove(name), QString());
        QCOMPARE(store.CreateDefaultPlaylists(), QString());
        QCOMPARE(store.names().size(), 3);
    }

    void noStartersBesideAnyPlaylist() {
        Fixture fx;
        writeAll(fx.pln(QStringLiteral("unrelated")), "");
        QCOMPARE(PlaylistStore(fx.app).CreateDefaultPlaylists(), QString());
        QCOMPARE(entriesOf(fx.app), QStringList{"unrelated.pln"});
    }

    // A relative application directory still gives full paths in the starters.
    void startersNameTheFullDirectory() {
        Fixture fx;
        const QString before = QDir::currentPath();
        QVERIFY(QDir::setCurrent(fx.root.path()));
        const QString failure = PlaylistStore(QStringLiteral("app")).CreateDefaultPlaylists();
        QDir::setCurrent(before);
        QCOMPARE(failure, QString());
        QVERIFY(readAll(fx.pln(QStringLiteral("Rock Music")))
                    .startsWith(fx.app.toUtf8() + "/Rain_Dance.mp3\r\n"));
    }

    void startersFailToSave() {
        Fixture fx;
        const QString failure =
            PlaylistStore(fx.root.path() + QStringLiteral("/gone")).CreateDefaultPlaylists();
        QVERIFY2(failure.startsWith(
                     QStringLiteral("The playlist \"Childrens Music\" could not be saved: ")),
                 qPrintable(failure));
    }

    // Whatever a caller passes, the store stays inside the application directory.
    void namesThatCouldLeaveTheDirectory_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("parent") << QStringLiteral("../outside");
        QTest::newRow("two dots") << QStringLiteral("..");
        QTest::newRow("one dot") << QStringLiteral(".");
        QTest::newRow("hidden") << QStringLiteral(".outside");
        QTest::newRow("empty") << QString();
        QTest::newRow("through a subfolder") << QStringLiteral("sub/../../outside");
        QTest::newRow("absolute") << QStringLiteral("<root>/outside");
        QTest::newRow("backslash") << QStringLiteral("..\\outside");
        QTest::newRow("NUL") << QStringLiteral("outside%1/x").arg(QChar(u'\0'));
    }
    void namesThatCouldLeaveTheDirectory() {
        QFETCH(QString, name);
        Fixture fx;
        name.replace(QStringLiteral("<root>"), fx.root.path());
        const QByteArray outside = "/etc/hostname\r\n";
        writeAll(fx.root.path() + QStringLiteral("/outside.pln"), outside);
        writeAll(fx.pln(QStringLiteral("Inside")), "/a\r\n");
        QVERIFY(QDir().mkdir(fx.app + QStringLiteral("/sub")));
        const PlaylistStore store(fx.app);
        const QStringList rootBefore = entriesOf(fx.root.path());

        QVERIFY(!store.exists(name));
        QCOMPARE(store.load(name).songs, QStringList());
        QVERIFY(!store.save(name, {QStringLiteral("/x")}).isEmpty());
        QVERIFY(!store.copy(QStringLiteral("Inside"), name).isEmpty());
        QVERIFY(!store.copy(name, QStringLiteral("Stolen")).isEmpty());
        QVERIFY(!store.remove(name).isEmpty());

        QCOMPARE(entriesOf(fx.root.path()), rootBefore);
        QCOMPARE(entriesOf(fx.app), (QStringList{"Inside.pln", "sub"}));
        QCOMPARE(entriesOf(fx.app + QStringLiteral("/sub")), QStringList());
        QCOMPARE(readAll(fx.root.path() + QStringLiteral("/outside.pln")), outside);
    }
};

QTEST_GUILESS_MAIN(PlaylistStoreTest)
#include "test_playlist_store.moc"
