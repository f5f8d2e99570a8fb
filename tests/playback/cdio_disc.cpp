#include <QTest>

#include "media/CdAudio.h"
#include "media/CdioCdDevice.h"

using namespace vellaro;

namespace {

QString image(const QString& name) {
    return QStringLiteral(VELLARO_CD_IMAGES "/") + name;
}

}  // namespace

class CdioDiscTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void withoutADriveNothingAnswers();
    void readsTheImage_data();
    void readsTheImage();
    void closedDeviceHasNoDisc();
    void refusesToPlayDataOrPastTheEnd();
};

void CdioDiscTest::withoutADriveNothingAnswers() {
    if (!CdioCdDevice::defaultDrive().isEmpty())
        QSKIP("this machine has a CD drive");
    CdioCdDevice drive;
    CdAudio cd(drive);
    QCOMPARE(cd.send(QStringLiteral("close cdaudio")), int(kCdOk));
    QCOMPARE(cd.send(QStringLiteral("open cdaudio")), int(kCdNoDrive));
    QCOMPARE(cd.send(QStringLiteral("status cdaudio position track 1")), int(kCdNotOpen));
    QVERIFY(!drive.disc());
}

void CdioDiscTest::readsTheImage_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QList<bool>>("audio");  // per track from track 1; empty: no disc
    QTest::addColumn<int>("positionResult");
    QTest::addColumn<QString>("trackCount");
    QTest::addColumn<QStringList>("types");  // "type track" of each counted track
    QTest::newRow("enhanced CD") << "disc.cue" << QList<bool>{true, true, true, false} << int(kCdOk)
                                 << "3" << QStringList{"audio", "audio", "audio"};
    QTest::newRow("mixed-mode CD") << "mixed.cue" << QList<bool>{false, true, true} << int(kCdOk)
                                   << "3" << QStringList{"other", "audio", "audio"};
    QTest::newRow("data CD") << "data.cue" << QList<bool>{false} << int(kCdNoAudioDisc) << ""
                             << QStringList();
    QTest::newRow("empty drive") << "missing.cue" << QList<bool>() << int(kCdNoAudioDisc) << ""
                                 << QStringList();
}

void CdioDiscTest::readsTheImage() {
    QFETCH(QString, file);
    QFETCH(QList<bool>, audio);
    QFETCH(int, positionResult);
    QFETCH(QString, trackCount);
    QFETCH(QStringList, types);
    CdioCdDevice drive(image(file));
    CdAudio cd(drive);
    QCOMPARE(cd.send(QStringLiteral("open cdaudio")), int(kCdOk));

    const std::optional<CdDisc> disc = drive.disc();
    QCOMPARE(bool(disc), !audio.isEmpty());
    if (disc) {
        QCOMPARE(disc->firstTrack, 1);
        QCOMPARE(disc->audio, audio);
    }
    QCOMPARE(cd.send(QStringLiteral("status cdaudio position track 1")), positionResult);
    QString reply;
    QCOMPARE(cd.send(QStringLiteral("status cdaudio number of tracks"), &reply), positionResult);
    QCOMPARE(reply, trackCount);
    QStringList typesRead;
    for (int track = 1; track <= trackCount.toInt(); ++track) {
        QCOMPARE(cd.send(QStringLiteral("status cdaudio type track %1").arg(track), &reply),
                 int(kCdOk));
        typesRead.append(reply);
    }
    QCOMPARE(typesRead, types);
}

void CdioDiscTest::closedDeviceHasNoDisc() {
    CdioCdDevice drive(image(QStringLiteral("disc.cue")));
    QVERIFY(!drive.disc());
    QVERIFY(drive.open());
    QVERIFY(drive.disc());
    drive.close();
    QVERIFY(!drive.disc());
}

void CdioDiscTest::refusesToPlayDataOrPastTheEnd() {
    CdioCdDevice drive(image(QStringLiteral("disc.cue")));
    CdAudio cd(drive);
    cd.send(QStringLiteral("open cdaudio"));
    QCOMPARE(cd.send(QStringLiteral("play cdaudio from 4")), int(kCdNoSuchTrack));
    QCOMPARE(cd.send(QStringLiteral("play cdaudio from 5")), int(kCdNoSuchTrack));
    QCOMPARE(drive.state(), CdPlayState::Stopped);
    // Asked directly, the drive refuses the data track too.
    QVERIFY(!drive.play(4, 4));
    QCOMPARE(drive.state(), CdPlayState::Stopped);
}

QTEST_GUILESS_MAIN(CdioDiscTest)
#include "cdio_disc.moc"
