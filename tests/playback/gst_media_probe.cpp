// The media probe on GStreamer's own decoders: the kind of a real file whatever its name says.
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "media/GstMediaProbe.h"

using namespace vellaro;

Q_DECLARE_METATYPE(vellaro::MediaKind)

class GstMediaProbeTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void kindByContent_data() {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<MediaKind>("kind");
        QTest::newRow("FLAC") << "tone.flac" << MediaKind::Song;
        QTest::newRow("Ogg Vorbis") << "tone.ogg" << MediaKind::Song;
        QTest::newRow("MP4 with sound alone") << "song.mp4" << MediaKind::Song;
        QTest::newRow("MP4 with a picture") << "movie.mp4" << MediaKind::Movie;
        QTest::newRow("Matroska with a picture") << "movie.mkv" << MediaKind::Movie;
        QTest::newRow("picture without sound") << "silent-movie.avi" << MediaKind::Movie;
        QTest::newRow("MIDI") << "tune.mid" << MediaKind::Song;
    }
    void kindByContent() {
        QFETCH(QString, fixture);
        QFETCH(MediaKind, kind);
        // Under a name with no ending, so that only the content can tell.
        QTemporaryDir dir;
        const QString copy = dir.filePath(QStringLiteral("no ending"));
        QVERIFY(QFile::copy(QStringLiteral(VELLARO_MEDIA_FIXTURES "/") + fixture, copy));
        GstMediaProbe probe;
        QCOMPARE(probe.probe(copy), kind);
    }

    void unplayableFiles_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("text") << QByteArray("Shopping list: milk, bread\n");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("an MP4 header and nothing more") << QByteArray(
            "\0\0\0\x18"
            "ftypmp42",
            12);
    }
    void unplayableFiles() {
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("clip.mp4"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        GstMediaProbe probe;
        QCOMPARE(probe.probe(path), MediaKind::Unplayable);
        QCOMPARE(probe.probe(dir.filePath(QStringLiteral("missing.mkv"))), MediaKind::Unplayable);
    }
};

QTEST_GUILESS_MAIN(GstMediaProbeTest)
#include "gst_media_probe.moc"
