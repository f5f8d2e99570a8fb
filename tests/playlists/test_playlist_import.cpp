// Playlists of other players read into ours: every format, every way of writing a location,
// and the one message that tells the carer what came in and what did not.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

#include "playlists/PlaylistImport.h"

using namespace vellaro;

namespace {

// The songs every playlist of the table can reach, under the playlist's folder.
const QStringList kTree = {"a.mp3", "sub/b c.flac", "Caf\u00e9.mp3"};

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

        const ImportedPlaylist got = importPlaylist(path, bytes);
        QStringList expected;
        for (const QString& entry : entries)
            expected.append(dir.filePath(entry));
        QCOMPARE(got.entries, expected);
        for (QString& m : missing)
            m.replace("{dir}", dir.path());
        QCOMPARE(got.missing, missing);
        QCOMPARE(got.streams, streams);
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
    }
};

QTEST_GUILESS_MAIN(PlaylistImportTest)
#include "test_playlist_import.moc"
