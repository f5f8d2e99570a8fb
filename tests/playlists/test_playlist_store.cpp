// The playlist files on disk: loading, names, saving, copying, deleting, the starters, and
// names that try to leave the application directory.
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "FileBytes.h"
#include "playlists/PlaylistStore.h"

using namespace vellaro;
using namespace vellaro::test;

namespace {

void makeFifo(const QString& path) {
    QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
}

// Every byte of a literal, NULs included, without its terminating NUL.
template <qsizetype N>
QByteArray bytesOf(const char (&literal)[N]) {
    return QByteArray(literal, N - 1);
}

void makeSymlink(const QString& target, const QString& link) {
    QCOMPARE(symlink(QFile::encodeName(target).constData(), QFile::encodeName(link).constData()),
             0);
}

// Runs the test from another working folder, and goes back.
struct WorkingFolder {
    QString before = QDir::currentPath();
    explicit WorkingFolder(const QString& dir) { QDir::setCurrent(dir); }
    ~WorkingFolder() { QDir::setCurrent(before); }
};

// The result of `body`, 0 meaning every check held, run as an account without privileges. As
// root it runs in a child process that gives root up first; otherwise it runs right here.
template <typename Body>
int failuresAsUnprivileged(Body body) {
    if (geteuid() != 0)
        return body();
    const pid_t child = fork();
    if (child == 0) {
        constexpr uid_t kNobody = 65534;
        const bool dropped =
            setgroups(0, nullptr) == 0 && setgid(kNobody) == 0 && setuid(kNobody) == 0;
        _exit(dropped ? body() : 255);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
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
        writeFile(path, "sound");
        return path;
    }
    QString pln(const QString& name) const { return app + u'/' + name + QStringLiteral(".pln"); }
};

}  // namespace

class PlaylistStoreTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // Only regular files are songs; a folder, a device, a pipe, a link that never ends and a
    // path that is not full are skipped, as is a missing file, and the order and repeats of the
    // file are kept.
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
        const QString linkToPipe = fx.songs + QStringLiteral("/link to pipe.mp3");
        QVERIFY(QFile::link(pipe, linkToPipe));
        const QString loop = fx.songs + QStringLiteral("/loop.mp3");
        const QString loopBack = fx.songs + QStringLiteral("/loop back.mp3");
        makeSymlink(loopBack, loop);
        makeSymlink(loop, loopBack);
        const QStringList lines = {a,
                                   fx.songs + QStringLiteral("/deleted.mp3"),
                                   folder,
                                   b,
                                   pipe,
                                   linkToPipe,
                                   loop,
                                   QStringLiteral("/dev/null"),
                                   QString(),
                                   QStringLiteral("C:\\Music\\a.mp3"),
                                   QStringLiteral("../songs/a.mp3"),
                                   QStringLiteral("a.mp3"),
                                   a + QChar(u'\0') + QStringLiteral(".txt"),
                                   link,
                                   a};
        writeFile(fx.pln(QStringLiteral("Mix")), lines.join(QStringLiteral("\r\n")).toUtf8());

        // "a.mp3" names a song from the working folder, which is no place for a playlist entry.
        const WorkingFolder inSongs(fx.songs);
        const Watchdog watchdog;
        const LoadedPlaylist loaded = PlaylistStore(fx.app).load(QStringLiteral("Mix"));
        QCOMPARE(loaded.songs, (QStringList{a, b, link, a}));
        QVERIFY(!loaded.truncated);
    }

    // Damaged files load what they can and end; the entry lines are around two songs, <a> <b>.
    void damagedFileLoadsWhatItCan_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("songs");
        const QByteArray kilobytes100(100 * 1024, 'x');
        QTest::newRow("0 bytes") << QByteArray() << 0;
        QTest::newRow("binary bytes")
            << bytesOf("\x89PNG\r\n\x1a\n\x00\x00\x00\rIHDR\xff\xfe<a>\x00<b>") << 0;
        QTest::newRow("CR only") << QByteArray("<a>\r<b>\r") << 2;
        QTest::newRow("a 100 kB line between the songs") << "<a>\r\n" + kilobytes100 + "\r\n<b>\r\n"
                                                         << 2;
        QTest::newRow("a 100 kB path between the songs")
            << "<a>\r\n/" + kilobytes100 + "\r\n<b>\r\n"
            << 2;
        QTest::newRow("invalid UTF-8 between the songs")
            << QByteArray("<a>\r\n/m/\xff\xfe\xc3\x28\xed\xa0\x80.mp3\r\n<b>\r\n") << 2;
        QTest::newRow("songs glued by a NUL") << bytesOf("<a>\x00<b>\r\n") << 0;
    }
    void damagedFileLoadsWhatItCan() {
        QFETCH(QByteArray, bytes);
        QFETCH(int, songs);
        Fixture fx;
        const QString a = fx.song(QStringLiteral("a.mp3"));
        const QString b = fx.song(QStringLiteral("b.mp3"));
        bytes.replace("<a>", a.toUtf8()).replace("<b>", b.toUtf8());
        writeFile(fx.pln(QStringLiteral("Damaged")), bytes);
        const Watchdog watchdog;
        const LoadedPlaylist loaded = PlaylistStore(fx.app).load(QStringLiteral("Damaged"));
        QCOMPARE(loaded.songs, (QStringList{a, b}.mid(0, songs)));
        QVERIFY(!loaded.truncated);
    }

    // Permissions are what a carer's account meets: a song or playlist it may not read is left
    // out. Root reads everything, so a run as root checks them as the unprivileged "nobody".
    void unreadableFilesAreLeftOut() {
        Fixture fx;
        const QString a = fx.song(QStringLiteral("a.mp3"));
        const QString locked = fx.song(QStringLiteral("locked.mp3"));
        writeFile(fx.pln(QStringLiteral("Mix")), (a + "\r\n" + locked + "\r\n").toUtf8());
        writeFile(fx.pln(QStringLiteral("Locked")), (a + "\r\n").toUtf8());
        for (const QString& dir : {fx.root.path(), fx.app, fx.songs})
            QVERIFY(QFile::setPermissions(dir, QFile::ReadOwner | QFile::WriteOwner |
                                                   QFile::ExeOwner | QFile::ReadOther |
                                                   QFile::ExeOther));
        QVERIFY(QFile::setPermissions(locked, {}));
        QVERIFY(QFile::setPermissions(fx.pln(QStringLiteral("Locked")), {}));

        const int failures = failuresAsUnprivileged([&] {
            const PlaylistStore store(fx.app);
            int failed = 0;
            if (store.load(QStringLiteral("Mix")).songs != QStringList{a})
                failed |= 1;
            if (!store.load(QStringLiteral("Locked")).songs.isEmpty())
                failed |= 2;
            if (!store.copy(QStringLiteral("Locked"), QStringLiteral("New"))
                     .startsWith(QStringLiteral("The playlist \"Locked\" could not be read: ")))
                failed |= 4;
            return failed;
        });
        QCOMPARE(failures, 0);
    }

    void loadWithoutAFile_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("missing") << QStringLiteral("missing");
        QTest::newRow("a folder") << QStringLiteral("folder");
        QTest::newRow("a pipe, which must not block") << QStringLiteral("pipe");
        QTest::newRow("a link to itself") << QStringLiteral("loop");
    }
    void loadWithoutAFile() {
        QFETCH(QString, kind);
        Fixture fx;
        if (kind == QStringLiteral("folder"))
            QVERIFY(QDir().mkdir(fx.pln(QStringLiteral("X"))));
        if (kind == QStringLiteral("pipe"))
            makeFifo(fx.pln(QStringLiteral("X")));
        if (kind == QStringLiteral("loop"))
            makeSymlink(QStringLiteral("X.pln"), fx.pln(QStringLiteral("X")));
        const Watchdog watchdog;
        const LoadedPlaylist loaded = PlaylistStore(fx.app).load(QStringLiteral("X"));
        QCOMPARE(loaded.songs, QStringList());
        QVERIFY(!loaded.truncated);
    }

    // Only songs count towards the cap: missing entries before or after them do not.
    void atMost9000Entries_data() {
        QTest::addColumn<int>("missingBefore");
        QTest::addColumn<int>("existing");
        QTest::addColumn<int>("missingAfter");
        QTest::addColumn<int>("loaded");
        QTest::addColumn<bool>("truncated");
        QTest::newRow("9000") << 0 << 9000 << 0 << 9000 << false;
        QTest::newRow("9000 and a missing one") << 0 << 9000 << 1 << 9000 << false;
        QTest::newRow("9001") << 0 << 9001 << 0 << 9000 << true;
        QTest::newRow("20000") << 0 << 20000 << 0 << 9000 << true;
        QTest::newRow("20000 missing, then one") << 20000 << 1 << 0 << 1 << false;
    }
    void atMost9000Entries() {
        QFETCH(int, missingBefore);
        QFETCH(int, existing);
        QFETCH(int, missingAfter);
        QFETCH(int, loaded);
        QFETCH(bool, truncated);
        Fixture fx;
        const QByteArray line = fx.song(QStringLiteral("a.mp3")).toUtf8() + "\r\n";
        const QByteArray missing = "/no/such/song.mp3\r\n";
        const QByteArray file = missing.repeated(missingBefore) + line.repeated(existing) +
                                missing.repeated(missingAfter);
        writeFile(fx.pln(QStringLiteral("Long")), file);
        const LoadedPlaylist result = PlaylistStore(fx.app).load(QStringLiteral("Long"));
        QCOMPARE(result.songs.size(), loaded);
        QCOMPARE(result.truncated, truncated);
    }

    // Only regular "*.pln" files with a usable name are playlists; the list ignores case.
    void namesSortedWithoutRegardToCase() {
        Fixture fx;
        for (const char* name :
             {"rock.pln", "Rock Music.pln", "alpha.pln", "Beta.pln", "zed.PLN", "notes.txt", "pln",
              ".hidden.pln", "back\\slash.pln", "Bob's_Mix 2.pln"}) {
            writeFile(fx.app + u'/' + QString::fromUtf8(name), "");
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
        writeFile(fx.pln(QStringLiteral("Rock Music")), a.toUtf8() + "\r\n");
        const PlaylistStore store(fx.app);
        QVERIFY(store.exists(QStringLiteral("rock music")));
        QVERIFY(store.exists(QStringLiteral("ROCK MUSIC")));
        QVERIFY(!store.exists(QStringLiteral("Rock")));
        QVERIFY(!store.exists(QStringLiteral("Rock Music.pln")));
        QCOMPARE(store.load(QStringLiteral("rock music")).songs, QStringList{a});

        QCOMPARE(store.save(QStringLiteral("ROCK MUSIC"), {a, a}), QString());
        QCOMPARE(entriesOf(fx.app), QStringList{"Rock Music.pln"});
        QCOMPARE(fileBytes(fx.pln(QStringLiteral("Rock Music"))),
                 a.toUtf8() + "\r\n" + a.toUtf8() + "\r\n");
    }

    // A file name in an old code page is no valid UTF-8. It is listed as that code page reads
    // it, and every action reaches the file by its own bytes; the directory is not empty.
    void nameThatIsNotUtf8_data() {
        QTest::addColumn<QByteArray>("fileName");
        QTest::addColumn<QString>("shown");
        QTest::newRow("é in Windows-1252") << QByteArray("Caf\xe9.pln") << QStringLiteral("Café");
        QTest::newRow("€ and a byte no code page has")
            << QByteArray("\x80 \x81.PLN") << QStringLiteral("€ ") + QChar(0x81);
    }
    void nameThatIsNotUtf8() {
        QFETCH(QByteArray, fileName);
        QFETCH(QString, shown);
        Fixture fx;
        const QString a = fx.song(QStringLiteral("a.mp3"));
        const QByteArray path = QFile::encodeName(fx.app) + '/' + fileName;
        const QByteArray bytes = a.toUtf8() + "\r\n/gone.mp3\r\n";
        {
            QFile file;
            FILE* raw = fopen(path.constData(), "wb");
            QVERIFY(raw);
            QVERIFY(file.open(raw, QIODevice::WriteOnly));
            file.write(bytes);
            file.close();
            fclose(raw);
        }
        auto fileBytesOf = [&path]() {
            QFile file;
            FILE* raw = fopen(path.constData(), "rb");
            if (!raw)
                return QByteArray("(missing)");
            file.open(raw, QIODevice::ReadOnly);
            QByteArray read = file.readAll();
            file.close();
            fclose(raw);
            return read;
        };
        const PlaylistStore store(fx.app);

        QCOMPARE(store.names(), QStringList{shown});
        QVERIFY(store.exists(shown.toUpper()));
        QCOMPARE(store.createDefaultPlaylists(), QString());
        QCOMPARE(store.names(), QStringList{shown});
        QCOMPARE(store.load(shown).songs, QStringList{a});

        QCOMPARE(store.copy(shown, QStringLiteral("Copied")), QString());
        QCOMPARE(fileBytes(fx.pln(QStringLiteral("Copied"))), bytes);
        QCOMPARE(store.save(shown, {a, a}), QString());
        QCOMPARE(fileBytesOf(), a.toUtf8() + "\r\n" + a.toUtf8() + "\r\n");
        QCOMPARE(store.names().size(), 2);
        QVERIFY(store.names().contains(shown));
        QCOMPARE(QDir(fx.app).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{"Copied.pln"});  // Qt cannot list the old name; nothing else left

        QCOMPARE(store.remove(shown), QString());
        QCOMPARE(fileBytesOf(), QByteArray("(missing)"));
        QCOMPARE(store.names(), QStringList{"Copied"});
    }

    // A file that the format cannot hold is not read at all, however it is reached; one of the
    // largest size the format holds still is.
    void playlistLargerThanTheFormat_data() {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<QString>("megabytes");
        QTest::newRow("largest the format holds") << kMaxPlaylistFileBytes << QString();
        QTest::newRow("one byte more") << kMaxPlaylistFileBytes + 1 << QStringLiteral("36.9");
        QTest::newRow("100 MB") << qint64(100'000'000) << QStringLiteral("100.0");
    }
    void playlistLargerThanTheFormat() {
        QFETCH(qint64, size);
        QFETCH(QString, megabytes);
        Fixture fx;
        const QString a = fx.song(QStringLiteral("a.mp3"));
        const QString pln = fx.pln(QStringLiteral("Huge"));
        writeFile(pln, a.toUtf8() + "\r\n");
        // Sparse: one song, then a hole that reads as one endless line of NUL bytes.
        QVERIFY(QFile::resize(pln, size));
        const PlaylistStore store(fx.app);
        const LoadedPlaylist loaded = store.load(QStringLiteral("Huge"));
        QVERIFY(!loaded.truncated);
        if (megabytes.isEmpty()) {
            QCOMPARE(loaded.songs, QStringList{a});
            QCOMPARE(loaded.refused, QString());
            return;
        }
        const QString refusal = QStringLiteral("The playlist \"Huge\" could not be read: at ") +
                                megabytes +
                                QStringLiteral(" MB it is far larger than a playlist can be");
        QCOMPARE(loaded.songs, QStringList());
        QCOMPARE(loaded.refused, refusal);
        QCOMPARE(store.copy(QStringLiteral("Huge"), QStringLiteral("New")), refusal);
        QCOMPARE(store.names(), QStringList{"Huge"});
        QCOMPARE(QFileInfo(pln).size(), size);
    }

    void saveWritesExactBytesAndLoadsBack() {
        Fixture fx;
        const QString cafe = fx.song(QStringLiteral("Café.mp3"));
        const QString b = fx.song(QStringLiteral("b c.wav"));
        const PlaylistStore store(fx.app);
        QCOMPARE(store.save(QStringLiteral("New One"), {cafe, b, cafe}), QString());
        const QByteArray s = fx.songs.toUtf8();
        QCOMPARE(fileBytes(fx.pln(QStringLiteral("New One"))),
                 s + "/Caf\xc3\xa9.mp3\r\n" + s + "/b c.wav\r\n" + s + "/Caf\xc3\xa9.mp3\r\n");
        QCOMPARE(store.load(QStringLiteral("New One")).songs, (QStringList{cafe, b, cafe}));
        QCOMPARE(entriesOf(fx.app), QStringList{"New One.pln"});  // no temporary file is left
    }

    // The longest name the name check lets through is copied to and saved over again and again;
    // one byte more and a save over the file fails.
    void longestValidNameSaves() {
        Fixture fx;
        const QString longest(244, u'n');
        writeFile(fx.pln(QStringLiteral("Old")), "/a\r\n");
        const PlaylistStore store(fx.app);
        QCOMPARE(store.copy(QStringLiteral("Old"), longest), QString());
        QCOMPARE(store.save(longest, {QStringLiteral("/b")}), QString());
        QCOMPARE(store.save(longest, {QStringLiteral("/c")}), QString());
        QCOMPARE(fileBytes(fx.pln(longest)), QByteArray("/c\r\n"));

        const QString tooLong = longest + u'n';
        writeFile(fx.pln(tooLong), "/a\r\n");
        QVERIFY(!store.save(tooLong, {QStringLiteral("/b")}).isEmpty());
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
        writeFile(fx.pln(QStringLiteral("Old")), source);
        writeFile(fx.pln(QStringLiteral("Zed")), "");
        const PlaylistStore store(fx.app);
        QCOMPARE(store.copy(QStringLiteral("old"), QStringLiteral("New Copy")), QString());
        QCOMPARE(fileBytes(fx.pln(QStringLiteral("New Copy"))),
                 QByteArray("/gone/one.mp3\r\nC:\\M\xfasica\\a.mp3\r\n\r\n/m/Caf\xc3\xa9.mp3\r\n"));
        QCOMPARE(fileBytes(fx.pln(QStringLiteral("Old"))), source);
        QCOMPARE(store.names(), (QStringList{"New Copy", "Old", "Zed"}));
    }

    void copyFails() {
        Fixture fx;
        const PlaylistStore store(fx.app);
        const QString missing = store.copy(QStringLiteral("Gone"), QStringLiteral("New"));
        QVERIFY2(missing.startsWith(QStringLiteral("The playlist \"Gone\" could not be read: ")),
                 qPrintable(missing));

        writeFile(fx.pln(QStringLiteral("Old")), "/a\r\n");
        QVERIFY(QDir().mkdir(fx.pln(QStringLiteral("Taken"))));
        const QString onFolder = store.copy(QStringLiteral("Old"), QStringLiteral("Taken"));
        QVERIFY2(onFolder.startsWith(QStringLiteral("The copy \"Taken\" could not be saved: ")),
                 qPrintable(onFolder));
        QCOMPARE(entriesOf(fx.app), (QStringList{"Old.pln", "Taken.pln"}));
    }

    void remove() {
        Fixture fx;
        writeFile(fx.pln(QStringLiteral("Old")), "/a\r\n");
        writeFile(fx.pln(QStringLiteral("Keep")), "/a\r\n");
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
        writeFile(fx.app + QStringLiteral("/notes.txt"), "not a playlist");
        QVERIFY(QDir().mkdir(fx.pln(QStringLiteral("Folder"))));  // no playlist either
        const PlaylistStore store(fx.app);
        QCOMPARE(store.createDefaultPlaylists(), QString());

        QCOMPARE(store.names(), (QStringList{"Childrens Music", "Classical Music", "Rock Music"}));
        const QByteArray d = fx.app.toUtf8() + '/';
        QCOMPARE(fileBytes(fx.pln(QStringLiteral("Childrens Music"))),
                 d + "big_top.mp3\r\n" + d + "little_tike.mp3\r\n" + d + "merry_go_round.mp3\r\n" +
                     d + "playground_pals.mp3\r\n" + d + "toy_factory.mp3\r\n" + d +
                     "show_and_tell.mp3\r\n");
        QCOMPARE(fileBytes(fx.pln(QStringLiteral("Classical Music"))),
                 d + "overture_by_brenlow.mp3\r\n" + d + "concerto_21_by_brenlow.mp3\r\n");
        QCOMPARE(fileBytes(fx.pln(QStringLiteral("Rock Music"))),
                 d + "Rain_Dance.mp3\r\n" + d + "inner_city.mp3\r\n" + d + "pickup_and_go.mp3\r\n" +
                     d + "summer_is_here.mp3\r\n");

        // Once all are deleted they come back.
        for (const QString& name : store.names())
            QCOMPARE(store.remove(name), QString());
        QCOMPARE(store.createDefaultPlaylists(), QString());
        QCOMPARE(store.names().size(), 3);
    }

    void noStartersBesideAnyPlaylist() {
        Fixture fx;
        writeFile(fx.pln(QStringLiteral("unrelated")), "");
        QCOMPARE(PlaylistStore(fx.app).createDefaultPlaylists(), QString());
        QCOMPARE(entriesOf(fx.app), QStringList{"unrelated.pln"});
    }

    // A relative application directory still gives full paths in the starters.
    void startersNameTheFullDirectory() {
        Fixture fx;
        const QString before = QDir::currentPath();
        QVERIFY(QDir::setCurrent(fx.root.path()));
        const QString failure = PlaylistStore(QStringLiteral("app")).createDefaultPlaylists();
        QDir::setCurrent(before);
        QCOMPARE(failure, QString());
        QVERIFY(fileBytes(fx.pln(QStringLiteral("Rock Music")))
                    .startsWith(fx.app.toUtf8() + "/Rain_Dance.mp3\r\n"));
    }

    void startersFailToSave() {
        Fixture fx;
        const QString failure =
            PlaylistStore(fx.root.path() + QStringLiteral("/gone")).createDefaultPlaylists();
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
        writeFile(fx.root.path() + QStringLiteral("/outside.pln"), outside);
        writeFile(fx.pln(QStringLiteral("Inside")), "/a\r\n");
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
        QCOMPARE(fileBytes(fx.root.path() + QStringLiteral("/outside.pln")), outside);
    }
};

QTEST_GUILESS_MAIN(PlaylistStoreTest)
#include "test_playlist_store.moc"
