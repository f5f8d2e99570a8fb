// Playlists of other players read into ours: every format, every way of writing a location,
// and the one message that tells the carer what came in and what did not.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

#include "playlists/MediaKinds.h"
#include "playlists/PlaylistFile.h"
#include "playlists/PlaylistImport.h"

using namespace vellaro;

namespace {

// The songs every playlist of the table can reach, under the playlist's folder, and a file
// that is none (its ending says nothing, and the decoders find nothing in it).
const QStringList kTree = {"a.mp3", "sub/b c.flac", "Caf\u00e9.mp3", "notes"};

// The decoders find no song or movie in any file whose ending does not say.
class NoMediaProbe final : public MediaProbe {
  public:
    MediaKind probe(const QString&) override { return MediaKind::Unplayable; }
};

void writeFile(const QString& path, const QByteArray& bytes) {
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

}  // namespace

class PlaylistImportTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // In `bytes`, {dir} stands for the playlist's folder and {uri} for its file:// address.
    // `entries` are relative to that folder.
    void import_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QStringList>("missing");
        QTest::addColumn<QStringList>("streams");
        QTest::newRow("M3U with #EXTINF, relative, CR LF")
            << "list.m3u"
            << QByteArray(
                   "#EXTM3U\r\n#EXTINF:61,Band - A\r\na.mp3\r\n\r\n#EXTINF:-1,B\r\n"
                   "sub/b c.flac\r\n")
            << QStringList{"a.mp3", "sub/b c.flac"} << QStringList() << QStringList();
        QTest::newRow("M3U8 with a UTF-8 mark, absolute and missing")
            << "list.m3u8"
            << QByteArray("\xEF\xBB\xBF#EXTM3U\n{dir}/Caf\xC3\xA9.mp3\n{dir}/gone.mp3\n")
            << QStringList{"Caf\u00e9.mp3"} << QStringList{"{dir}/gone.mp3"} << QStringList();
        QTest::newRow("old M3U in Windows-1252")
            << "old.m3u" << QByteArray("Caf\xE9.mp3\r\n") << QStringList{"Caf\u00e9.mp3"}
            << QStringList() << QStringList();
        QTest::newRow("file addresses with escapes, and streams refused")
            << "web.m3u"
            << QByteArray(
                   "{uri}/sub/b%20c.flac\nFILE://{dir}/Caf%C3%A9.mp3\n"
                   "http://radio.example/live\nhttps://x.example/a.mp3\nrtsp://cam/1\n")
            << QStringList{"sub/b c.flac", "Caf\u00e9.mp3"} << QStringList()
            << QStringList{"http://radio.example/live", "https://x.example/a.mp3", "rtsp://cam/1"};
        QTest::newRow("Windows paths with backslashes")
            << "win.m3u" << QByteArray("sub\\b c.flac\r\nC:\\Music\\x.mp3\r\n")
            << QStringList{"sub/b c.flac"} << QStringList{"C:\\Music\\x.mp3"} << QStringList();
        QTest::newRow("PLS by entry number, titles and lengths left out")
            << "list.pls"
            << QByteArray(
                   "[playlist]\r\nFile2=sub/b c.flac\r\nTitle2=B\r\nfile1 = a.mp3\r\n"
                   "Length1=61\r\nFile3=gone.wav\r\nNumberOfEntries=3\r\nVersion=2\r\n")
            << QStringList{"a.mp3", "sub/b c.flac"} << QStringList{"gone.wav"} << QStringList();
        QTest::newRow("XSPF with relative, absolute and stream locations")
            << "list.xspf"
            << QByteArray(
                   "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                   "<playlist version=\"1\" xmlns=\"http://xspf.org/ns/0/\"><title>T"
                   "</title><trackList>\n"
                   "<track><title>B</title><location>sub/b%20c.flac</location></track>\n"
                   "<track><location>{uri}/Caf%C3%A9.mp3</location></track>\n"
                   "<track><location>http://radio.example/s</location></track>\n"
                   "<track><location>gone.ogg</location></track>\n"
                   "</trackList></playlist>\n")
            << QStringList{"sub/b c.flac", "Caf\u00e9.mp3"} << QStringList{"gone.ogg"}
            << QStringList{"http://radio.example/s"};
        QTest::newRow("format by content where the ending does not say")
            << "list.txt" << QByteArray("[playlist]\nFile1=a.mp3\n") << QStringList{"a.mp3"}
            << QStringList() << QStringList();
        QTest::newRow("a folder is no entry") << "dirs.m3u" << QByteArray("sub\n") << QStringList()
                                              << QStringList{"sub"} << QStringList();
        // The host of a file address says which computer the file is on.
        QTest::newRow("file addresses of this computer and of others")
            << "hosts.m3u"
            << QByteArray(
                   "file://localhost{dir}/a.mp3\nfile://LocalHost{dir}/notes\n"
                   "file://etc/passwd\nfile://server/share/a.mp3\nfile:{dir}/Caf%C3%A9.mp3\n")
            << QStringList{"a.mp3", "Caf\u00e9.mp3"} << QStringList()
            << QStringList{"file://etc/passwd", "file://server/share/a.mp3"};
        // The system would read the name only up to the NUL, which is another file.
        QTest::newRow("a NUL inside a name")
            << "nul.m3u" << QByteArray("a.mp3\0.wav\n", 11) << QStringList()
            << QStringList{QString("a.mp3") + QChar(0) + ".wav"} << QStringList();
        // A line longer than any path is no path; the message names its start and its end.
        QTest::newRow("a line longer than a path")
            << "long.m3u" << (QByteArray(5'000'000, 'x') + "\na.mp3\n") << QStringList{"a.mp3"}
            << QStringList{QString(80, 'x') + QChar(0x2026) + QString(79, 'x')} << QStringList();
    }
    void import() {
        QFETCH(QString, file);
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, entries);
        QFETCH(QStringList, missing);
        QFETCH(QStringList, streams);
        QTemporaryDir dir;
        for (const QString& song : kTree)
            writeFile(dir.filePath(song), "sound");
        const QByteArray uri = QUrl::fromLocalFile(dir.path()).toEncoded();
        bytes.replace("{uri}", uri).replace("{dir}", dir.path().toUtf8());
        const QString path = dir.filePath(file);
        writeFile(path, bytes);

        NoMediaProbe probe;
        QFile opened(path);
        QVERIFY(opened.open(QIODevice::ReadOnly));
        const ImportedPlaylist got = importPlaylist(path, opened, probe);
        QStringList expected;
        for (const QString& entry : entries)
            expected.append(dir.filePath(entry));
        QCOMPARE(got.entries, expected);
        for (QString& m : missing)
            m.replace("{dir}", dir.path());
        QCOMPARE(got.missing, missing);
        QCOMPARE(got.streams, streams);
    }

    // Files that are there but hold no song or movie are refused as Add Songs refuses them,
    // secrets and kernel files among them.
    void filesThatAreNoMediaAreRefused() {
        QTemporaryDir dir;
        writeFile(dir.filePath("notes"), "text");
        writeFile(dir.filePath("a.mp3"), "sound");
        NoMediaProbe probe;
        const ImportedPlaylist got = importPlaylist(
            dir.filePath("x.m3u"), QByteArray("notes\n/proc/self/mem\na.mp3\n"), probe);
        QCOMPARE(got.entries, QStringList{dir.filePath("a.mp3")});
        QCOMPARE(got.unplayable, (QStringList{dir.filePath("notes"), "/proc/self/mem"}));
        QVERIFY(importSummary("x", got).endsWith(
            "; 2 files were not playable: " + dir.filePath("notes") + ", /proc/self/mem"));
    }

    // Past the most entries a playlist holds, a reader stops: the rest is not read, and the
    // carer is told. Comments and blank lines are no entries.
    void stopsAtTheMostAPlaylistHolds_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("head");
        QTest::addColumn<QByteArray>("entry");  // %1 is the entry's number
        QTest::addColumn<QByteArray>("tail");
        QTest::newRow("M3U") << "big.m3u" << QByteArray("#EXTM3U\n")
                             << QByteArray("#EXTINF:1,x\n\na.mp3\n") << QByteArray();
        QTest::newRow("PLS") << "big.pls" << QByteArray("[playlist]\n")
                             << QByteArray("File%1=a.mp3\n") << QByteArray();
        QTest::newRow("XSPF") << "big.xspf" << QByteArray("<playlist><trackList>")
                              << QByteArray("<track><location>a.mp3</location></track>")
                              << QByteArray("</trackList></playlist>");
    }
    void stopsAtTheMostAPlaylistHolds() {
        QFETCH(QString, file);
        QFETCH(QByteArray, head);
        QFETCH(QByteArray, entry);
        QFETCH(QByteArray, tail);
        QTemporaryDir dir;
        writeFile(dir.filePath("a.mp3"), "sound");
        NoMediaProbe probe;
        for (const int count : {kMaxPlaylistEntries, kMaxPlaylistEntries + 1}) {
            QByteArray bytes = head;
            for (int i = 1; i <= count; ++i)
                bytes += QByteArray(entry).replace("%1", QByteArray::number(i));
            const ImportedPlaylist got = importPlaylist(dir.filePath(file), bytes + tail, probe);
            QCOMPARE(got.entries.size(), kMaxPlaylistEntries);
            QCOMPARE(got.truncated, count > kMaxPlaylistEntries);
        }
    }

    // The playlist's own title names it where it has one; a track's title is no playlist's.
    void titles_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("title");
        QTest::newRow("M3U #PLAYLIST")
            << "x.m3u8" << QByteArray("#EXTM3U\n#PLAYLIST: F\xC3\xAAte  \na.mp3\n#PLAYLIST:B\n")
            << "F\u00eate";
        QTest::newRow("M3U without") << "x.m3u" << QByteArray("#EXTINF:1,Song\na.mp3\n") << "";
        QTest::newRow("XSPF playlist title")
            << "x.xspf"
            << QByteArray(
                   "<playlist><trackList><track><title>Song</title></track>"
                   "</trackList><title>Party</title></playlist>")
            << "Party";
    }
    void titles() {
        QFETCH(QString, file);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, title);
        NoMediaProbe probe;
        QCOMPARE(importPlaylist("/nowhere/" + file, bytes, probe).title, title);
    }

    void summaryAndName() {
        ImportedPlaylist p;
        p.entries = {"/m/a.mp3", "/m/b.mp3"};
        QCOMPARE(importSummary("Party", p), "Imported the playlist \"Party\" with 2 entries");
        p.missing = {"gone.mp3"};
        p.streams = {"http://a", "http://b"};
        QCOMPARE(importSummary("Party", p),
                 "Imported the playlist \"Party\" with 2 entries; 1 entry was not found: "
                 "gone.mp3; 2 streams were refused, as only files on this computer can be "
                 "played: http://a, http://b");
        p.entries.clear();
        QVERIFY(importSummary("Party", p).startsWith("Nothing was imported: "));

        QCOMPARE(importedName("/x/Party Mix (2019).m3u8"), "Party Mix 2019");
        QCOMPARE(importedName("/x/kids_songs.pls"), "kids_songs");
        QCOMPARE(importedName("/x/---.xspf"), "Imported Playlist");
        QCOMPARE(importedName("/x/" + QString(300, 'a') + ".m3u"), QString(244, 'a'));
        // As much of a name as the name's check allows: letters without their accents.
        QCOMPARE(importedName("/x/f\u00eate utf8.m3u8"), "fete utf8");
        QCOMPARE(importedName("/x/\u00c5ngstr\u00f6m \u2013 Caf\u00e9.m3u"), "Angstrom Cafe");
        QCOMPARE(importedName("/x/\u65e5\u672c.m3u8"), "Imported Playlist");
        // The playlist's own title first; a title of no such character gives way to the file.
        QCOMPARE(importedName("/x/\u65e5\u672c.m3u8", "Japan Mix"), "Japan Mix");
        QCOMPARE(importedName("/x/kids.m3u8", "\u65e5\u672c"), "kids");
        // A long name in a message keeps its start and its end.
        ImportedPlaylist one;
        one.entries = {"/m/a.mp3"};
        one.missing = {QString(5000, 'y')};
        QVERIFY(importSummary("Party", one).size() < 300);
    }
};

QTEST_GUILESS_MAIN(PlaylistImportTest)
#include "test_playlist_import.moc"
