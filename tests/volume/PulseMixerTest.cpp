#include <pulse/volume.h>

#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include "NoSoundServer.h"
#include "volume/PulseMixer.h"

using namespace vellaro;
using vellaro::test::NoSoundServer;

namespace {

using Volumes = QList<quint32>;

QString pactl(const QStringList& arguments) {
    QProcess process;
    process.start(QStringLiteral("pactl"), arguments);
    if (!process.waitForFinished(5000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The raw value of each channel, as in "front-left: 26214 /  40% / -23.88 dB".
Volumes sinkVolumes(const QString& sink) {
    static const QRegularExpression channel(QStringLiteral(R"((\d+) / +\d+%)"));
    Volumes volumes;
    for (const auto& match : channel.globalMatch(pactl({QStringLiteral("get-sink-volume"), sink})))
        volumes.append(match.captured(1).toUInt());
    return volumes;
}

bool setSinkVolumes(const QString& sink, const QStringList& perChannel) {
    QProcess process;
    process.start(QStringLiteral("pactl"),
                  QStringList{QStringLiteral("set-sink-volume"), sink} + perChannel);
    return process.waitForFinished(5000) && process.exitCode() == 0;
}

}  // namespace

class PulseMixerTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void readsTheLoudestChannel_data();
    void readsTheLoudestChannel();
    void writesEveryChannel_data();
    void writesEveryChannel();
    void restoresAChangedVolume();
    void failsAtOnceWithoutSoundServer();

  private:
    QString sink_;
    Volumes before_;
    // One connection for the whole test, as in the program: later changes must still be seen.
    PulseMixer mixer_;
};

void PulseMixerTest::initTestCase() {
    sink_ = qEnvironmentVariable("VELLARO_TEST_SINK");
    QVERIFY2(!sink_.isEmpty(), "run this test under tests/with-sound-server.sh");
    before_ = sinkVolumes(sink_);
    QVERIFY2(before_.size() > 1, "the test sink should have several channels");
    QVERIFY(mixer_.open());
}

void PulseMixerTest::cleanupTestCase() {
    QStringList values;
    for (quint32 v : before_)
        values.append(QString::number(v));
    setSinkVolumes(sink_, values);
}

void PulseMixerTest::readsTheLoudestChannel_data() {
    QTest::addColumn<QStringList>("perChannel");
    QTest::addColumn<double>("expected");  // of the normal volume
    QTest::newRow("40%") << QStringList{QStringLiteral("40%")} << 0.40;
    QTest::newRow("channels differ")
        << QStringList{QStringLiteral("30%"), QStringLiteral("60%")} << 0.60;
    QTest::newRow("muted") << QStringList{QStringLiteral("0%")} << 0.0;
    QTest::newRow("above normal") << QStringList{QStringLiteral("150%")} << 1.5;
}

void PulseMixerTest::readsTheLoudestChannel() {
    QFETCH(QStringList, perChannel);
    QFETCH(double, expected);
    QVERIFY(setSinkVolumes(sink_, perChannel));

    const std::optional<quint32> volume = mixer_.readVolume();
    QVERIFY(volume.has_value());
    QVERIFY2(qAbs(double(*volume) - PA_VOLUME_NORM * expected) <= 1.0,
             qPrintable(QString::number(*volume)));
}

void PulseMixerTest::writesEveryChannel_data() {
    QTest::addColumn<quint32>("value");
    QTest::newRow("quarter") << quint32(PA_VOLUME_NORM / 4);
    QTest::newRow("normal") << quint32(PA_VOLUME_NORM);
    QTest::newRow("muted") << quint32(PA_VOLUME_MUTED);
    QTest::newRow("above normal") << quint32(PA_VOLUME_NORM * 3 / 2);
}

void PulseMixerTest::writesEveryChannel() {
    QFETCH(quint32, value);
    QVERIFY(setSinkVolumes(sink_, {QStringLiteral("30%"), QStringLiteral("60%")}));

    QVERIFY(mixer_.writeVolume(value));
    const Volumes volumes = sinkVolumes(sink_);
    QCOMPARE(volumes.size(), before_.size());
    for (quint32 v : volumes)
        QCOMPARE(v, value);
}

void PulseMixerTest::restoresAChangedVolume() {
    QVERIFY(setSinkVolumes(sink_, {QStringLiteral("55%")}));
    const std::optional<quint32> saved = mixer_.readVolume();
    QVERIFY(saved.has_value());

    QVERIFY(setSinkVolumes(sink_, {QStringLiteral("20%"), QStringLiteral("80%")}));
    QVERIFY(mixer_.writeVolume(*saved));
    for (quint32 v : sinkVolumes(sink_))
        QCOMPARE(v, *saved);
}

void PulseMixerTest::failsAtOnceWithoutSoundServer() {
    QTemporaryDir empty;
    QVERIFY(empty.isValid());
    const NoSoundServer noServer(empty.path());
    PulseMixer mixer;

    QVERIFY(!mixer.readVolume());
    QVERIFY(!mixer.writeVolume(PA_VOLUME_NORM));

    QElapsedTimer elapsed;
    elapsed.start();
    QVERIFY(!mixer.open());
    // Failing at once, not at the end of the longest wait of a second.
    QVERIFY2(elapsed.elapsed() < 500, qPrintable(QString::number(elapsed.elapsed())));

    QVERIFY(!mixer.readVolume());
    QVERIFY(!mixer.writeVolume(PA_VOLUME_NORM));
}

QTEST_GUILESS_MAIN(PulseMixerTest)
#include "PulseMixerTest.moc"
