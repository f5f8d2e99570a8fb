// The player's song-or-movie decision on the real discoverer: where the ending may hold either
// kind, the content decides, once per file.
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "media/GstMediaProbe.h"
#include "playback/EntryKinds.h"

using namespace vellaro;

Q_DECLARE_METATYPE(vellaro::EntryKind)

namespace {

// The real probe, counting the files it is asked about.
class CountingProbe final : public MediaProbe {
  public:
    MediaKind probe(const QString& path) override {
        ++asked;
        return real.probe(path);
    }
    GstMediaProbe real;
    int asked = 0;
};

}  // namespace

class EntryKindsByContentTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void contentDecides_data() {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QString>("name");
        QTest::addColumn<EntryKind>("kind");
        QTest::addColumn<int>("probes");
        QTest::newRow("MP4, sound alone: a song") << "song.mp4"
                                                  << "song.mp4" << EntryKind::Song << 1;
        QTest::newRow("Ogg, sound alone: a song") << "tone.ogg"
                                                  << "tone.ogg" << EntryKind::Song << 1;
        QTest::newRow("Ogg with a picture: a movie") << "movie.ogg"
                                                     << "clip.ogg" << EntryKind::Movie << 1;
        QTest::newRow("WebM with a picture: a movie") << "movie.webm"
                                                      << "clip.WEBM" << EntryKind::Movie << 1;
        QTest::newRow("MP4 with a picture: a movie") << "movie.mp4"
                                                     << "clip.mp4" << EntryKind::Movie << 1;
        // The ending says: nobody looks inside, even where it is wrong.
        QTest::newRow("FLAC by its ending") << "tone.flac"
                                            << "tone.flac" << EntryKind::Song << 0;
        QTest::newRow("a movie named .mp3 stays a song") << "movie.mp4"
                                                         << "odd.mp3" << EntryKind::Song << 0;
    }
    void contentDecides() {
        QFETCH(QString, fixture);
        QFETCH(QString, name);
        QFETCH(EntryKind, kind);
        QFETCH(int, probes);
        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        QVERIFY(QFile::copy(QStringLiteral(VELLARO_MEDIA_FIXTURES "/") + fixture, path));
        CountingProbe probe;
        EntryKinds kinds(probe);
        QCOMPARE(kinds.kindOf(path), kind);
        // The entry comes round again: the answer is kept.
        QCOMPARE(kinds.kindOf(path), kind);
        QCOMPARE(probe.asked, probes);
    }

    // A file replaced under the same name (a carer copies a new version over it) is looked at
    // again; a file that cannot be read plays as before anyone looked inside.
    void replacedAndUnreadableFiles() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("clip.mp4"));
        QVERIFY(QFile::copy(QStringLiteral(VELLARO_MEDIA_FIXTURES "/song.mp4"), path));
        CountingProbe probe;
        EntryKinds kinds(probe);
        QCOMPARE(kinds.kindOf(path), EntryKind::Song);
        QVERIFY(QFile::remove(path));
        QVERIFY(QFile::copy(QStringLiteral(VELLARO_MEDIA_FIXTURES "/movie.mp4"), path));
        QCOMPARE(kinds.kindOf(path), EntryKind::Movie);
        QCOMPARE(probe.asked, 2);

        QCOMPARE(kinds.kindOf(dir.filePath(QStringLiteral("missing.webm"))), EntryKind::Other);
    }
};

QTEST_GUILESS_MAIN(EntryKindsByContentTest)
#include "entry_kinds_by_content.moc"
