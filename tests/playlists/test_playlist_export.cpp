// Playlists written for other players: each format read back by our own importer gives the same
// entries, whatever the names hold, and the format follows what the carer gave the chooser.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "playlists/MediaKinds.h"
#include "playlists/PlaylistExport.h"
#include "playlists/PlaylistImport.h"

using namespace vellaro;

Q_DECLARE_METATYPE(vellaro::ExportFormat)

namespace {

// Names that each format has to write with care: blanks, letters beyond ASCII, XML's own
// characters, an address's own characters, and a name that looks like a comment or a key.
const QStringList kNames = {"a b.mp3",
                            "Caf\u00e9 \u00dcber/\u00e9t\u00e9 \u65e5\u672c.flac",
                            "Tom & Jerry <live>.mp3",
                            "100% #1? [x].ogg",
                            "#not a comment.wav",
                            "File2=odd.mid"};

// The files are empty stand-ins: every one is taken for the song its name says it is.
class EverySong final : public MediaProbe {
  public:
    MediaKind probe(const QString&) override { return MediaKind::Song; }
};

}  // namespace

class PlaylistExportTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void importersReadBackTheSameEntries_data() {
        QTest::addColumn<ExportFormat>("format");
        QTest::addColumn<QString>("ending");
        QTest::addColumn<QByteArray>("mark");  // a line each entry carries
        QTest::newRow("M3U8") << ExportFormat::M3u8 << "m3u8" << QByteArray("#EXTINF:-1,");
        QTest::newRow("PLS") << ExportFormat::Pls << "pls" << QByteArray("Title");
        QTest::newRow("XSPF") << ExportFormat::Xspf << "xspf" << QByteArray("<track>");
    }

    void importersReadBackTheSameEntries() {
        QFETCH(ExportFormat, format);
        QFETCH(QString, ending);
        QFETCH(QByteArray, mark);
        QTemporaryDir dir;
        QStringList entries;
        for (const QString& name : kNames) {
            const QString path = dir.filePath("songs/" + name);
            QVERIFY(QDir().mkpath(QFileInfo(path).path()));
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            entries.append(path);
        }
        // The same song twice keeps both places.
        entries.append(entries.first());

        const QByteArray bytes = exportPlaylist(format, "Tom & Jerry's <best>", entries);
        // Elsewhere than the songs: only absolute locations lead back to them.
        const QString saved = dir.filePath("elsewhere/list." + ending);
        QVERIFY(QDir().mkpath(QFileInfo(saved).path()));
        EverySong probe;
        const ImportedPlaylist back = importPlaylist(saved, bytes, probe);
        QCOMPARE(back.entries, entries);
        QCOMPARE(back.missing, QStringList());
        QCOMPARE(back.streams, QStringList());
        QCOMPARE(bytes.count(mark), entries.size());
        QVERIFY(QString::fromUtf8(bytes).toUtf8() == bytes);  // UTF-8 throughout
        // Read by content too, as a player that ignores endings does.
        QCOMPARE(importPlaylist(dir.filePath("elsewhere/list"), bytes, probe).entries, entries);
    }

    void formatFollowsTheEndingElseTheKindChosen_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("written");
        QTest::addColumn<ExportFormat>("format");
        const QString m3u8 = "M3U8 playlist (*.m3u8)";
        const QString pls = "PLS playlist (*.pls)";
        const QString xspf = "XSPF playlist (*.xspf)";
        QTest::newRow("ending and kind agree")
            << "/x/a.pls" << pls << "/x/a.pls" << ExportFormat::Pls;
        QTest::newRow("the ending typed wins")
            << "/x/a.XSPF" << m3u8 << "/x/a.XSPF" << ExportFormat::Xspf;
        QTest::newRow("m3u is written as M3U8")
            << "/x/a.m3u" << pls << "/x/a.m3u" << ExportFormat::M3u8;
        QTest::newRow("no ending: the kind's is added")
            << "/x/a" << xspf << "/x/a.xspf" << ExportFormat::Xspf;
        QTest::newRow("an ending of no playlist: kept, the kind's added")
            << "/x/party.2024" << pls << "/x/party.2024.pls" << ExportFormat::Pls;
        QTest::newRow("no kind told: M3U8") << "/x/a"
                                            << ""
                                            << "/x/a.m3u8" << ExportFormat::M3u8;
    }

    void formatFollowsTheEndingElseTheKindChosen() {
        QFETCH(QString, path);
        QFETCH(QString, filter);
        QFETCH(QString, written);
        QFETCH(ExportFormat, format);
        QVERIFY(exportFilters().split(";;").contains(filter) || filter.isEmpty());
        const ExportTarget target = exportTarget(path, filter);
        QCOMPARE(target.path, written);
        QCOMPARE(target.format, format);
    }
};

QTEST_GUILESS_MAIN(PlaylistExportTest)
#include "test_playlist_export.moc"
