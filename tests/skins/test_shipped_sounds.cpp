// The gong and the twelve starter songs in the application directory: they decode, have their
// length, do not clip, play at an even and similar level, and their generators make the same
// files again.
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>
#include <algorithm>

#include "AudioDecoder.h"

namespace {

QString appFile(const QString& name) {
    return QStringLiteral(VELLARO_APP_DIR "/") + name;
}

// The songs that the starter playlists name, with their playlist.
const QList<QPair<QString, QString>> kSongs = {
    {QStringLiteral("big_top.mp3"), QStringLiteral("Childrens Music")},
    {QStringLiteral("little_tike.mp3"), QStringLiteral("Childrens Music")},
    {QStringLiteral("merry_go_round.mp3"), QStringLiteral("Childrens Music")},
    {QStringLiteral("playground_pals.mp3"), QStringLiteral("Childrens Music")},
    {QStringLiteral("toy_factory.mp3"), QStringLiteral("Childrens Music")},
    {QStringLiteral("show_and_tell.mp3"), QStringLiteral("Childrens Music")},
    {QStringLiteral("overture_by_brenlow.mp3"), QStringLiteral("Classical Music")},
    {QStringLiteral("concerto_21_by_brenlow.mp3"), QStringLiteral("Classical Music")},
    {QStringLiteral("Rain_Dance.mp3"), QStringLiteral("Rock Music")},
    {QStringLiteral("inner_city.mp3"), QStringLiteral("Rock Music")},
    {QStringLiteral("pickup_and_go.mp3"), QStringLiteral("Rock Music")},
    {QStringLiteral("summer_is_here.mp3"), QStringLiteral("Rock Music")},
};

bool sameBytes(const QString& a, const QString& b) {
    QFile fa(a), fb(b);
    return fa.open(QIODevice::ReadOnly) && fb.open(QIODevice::ReadOnly) &&
           fa.readAll() == fb.readAll();
}

}  // namespace

class ShippedSoundsTest : public QObject {
    Q_OBJECT

    QMap<QString, AudioMeasure> measured_;

    const AudioMeasure& measure(const QString& file) {
        if (!measured_.contains(file)) {
            measured_.insert(file, measureAudio(appFile(file)));
        }
        return measured_[file];
    }

  private Q_SLOTS:
    void gongIsAShortPcmWave() {
        QFile file(appFile(QStringLiteral("aobj_gong.wav")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QVERIFY(bytes.size() > 44);
        auto u16 = [&](int at) { return qFromLittleEndian<quint16>(bytes.constData() + at); };
        auto u32 = [&](int at) { return qFromLittleEndian<quint32>(bytes.constData() + at); };
        QCOMPARE(bytes.mid(0, 4), QByteArray("RIFF"));
        QCOMPARE(u32(4), quint32(bytes.size() - 8));
        QCOMPARE(bytes.mid(8, 8), QByteArray("WAVEfmt "));
        QCOMPARE(u16(20), quint16(1));   // PCM
        QCOMPARE(u16(34), quint16(16));  // bits per sample
        const quint16 channels = u16(22);
        const quint32 rate = u32(24);
        QVERIFY(channels == 1 || channels == 2);
        QCOMPARE(u32(28), rate * channels * 2);
        QCOMPARE(bytes.mid(36, 4), QByteArray("data"));
        QCOMPARE(u32(40), quint32(bytes.size() - 44));

        const AudioMeasure& m = measure(QStringLiteral("aobj_gong.wav"));
        QVERIFY2(m.error.isEmpty(), qPrintable(m.error));
        QVERIFY2(m.seconds >= 1.5 && m.seconds <= 3.0, qPrintable(QString::number(m.seconds)));
        QCOMPARE(m.clipped, 0L);
        QVERIFY(m.peak > 0.3 && m.peak < 0.99);
        // It rings and dies away: loud at the stroke, quiet by its last second.
        QVERIFY(m.secondDb.front() > m.secondDb.back() + 6);
    }

    void songIsOfLengthAndSteady_data() {
        QTest::addColumn<QString>("file");
        for (const auto& [file, playlist] : kSongs) {
            QTest::newRow(qPrintable(playlist + QStringLiteral(": ") + file)) << file;
        }
    }
    void songIsOfLengthAndSteady() {
        QFETCH(QString, file);
        const AudioMeasure& m = measure(file);
        QVERIFY2(m.error.isEmpty(), qPrintable(m.error));
        QVERIFY2(m.seconds >= 30 && m.seconds <= 90, qPrintable(QString::number(m.seconds)));
        QCOMPARE(m.clipped, 0L);
        QVERIFY2(m.peak < 0.99, qPrintable(QString::number(m.peak)));
        // Between its first and last seconds no second drops out or jumps out.
        for (std::size_t s = 2; s + 3 < m.secondDb.size(); ++s) {
            QVERIFY2(m.secondDb[s] > m.rmsDb - 12 && m.secondDb[s] < m.rmsDb + 6,
                     qPrintable(QStringLiteral("second %1: %2 dB, song %3 dB")
                                    .arg(s)
                                    .arg(m.secondDb[s])
                                    .arg(m.rmsDb)));
        }
    }

    // One song must not make the carer reach for the volume after another.
    void songsAreEquallyLoud() {
        double quietest = 0, loudest = -200;
        for (const auto& [file, playlist] : kSongs) {
            const AudioMeasure& m = measure(file);
            QVERIFY2(m.error.isEmpty(), qPrintable(file + m.error));
            quietest = std::min(quietest, m.rmsDb);
            loudest = std::max(loudest, m.rmsDb);
        }
        QVERIFY2(loudest - quietest < 4.0,
                 qPrintable(QStringLiteral("%1 to %2 dB").arg(quietest).arg(loudest)));
        QVERIFY2(quietest > -26, qPrintable(QString::number(quietest)));
    }

    void generatorsMakeTheSameFilesAgain() {
        QTemporaryDir dir;
        QProcess songs;
        // The shortest song is enough to show that rendering and encoding repeat exactly.
        songs.start(QStringLiteral(VELLARO_SONGS_TOOL),
                    {dir.path(), QStringLiteral("toy_factory.mp3")});
        QVERIFY(songs.waitForFinished(60000));
        QCOMPARE(songs.exitCode(), 0);
        QVERIFY(sameBytes(dir.filePath(QStringLiteral("toy_factory.mp3")),
                          appFile(QStringLiteral("toy_factory.mp3"))));

        QProcess gong;
        gong.start(QStringLiteral(VELLARO_GONG_TOOL), {dir.filePath(QStringLiteral("gong.wav"))});
        QVERIFY(gong.waitForFinished(10000));
        QCOMPARE(gong.exitCode(), 0);
        QVERIFY(sameBytes(dir.filePath(QStringLiteral("gong.wav")),
                          appFile(QStringLiteral("aobj_gong.wav"))));
    }
};

QTEST_GUILESS_MAIN(ShippedSoundsTest)
#include "test_shipped_sounds.moc"
