#include <pulse/volume.h>

#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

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

bool pactlSucceeds(const QStringList& arguments) {
    QProcess process;
    process.start(QStringLiteral("pactl"), arguments);
    return process.waitForFinished(5000) && process.exitCode() == 0;
}

bool setSinkVolumes(const QString& sink, const QStringList& perChannel) {
    return pactlSucceeds(QStringList{QStringLiteral("set-sink-volume"), sink} + perChannel);
}

// A sound server of the test's own with one null sink, which can be stopped and started again.
class OwnSoundServer {
  public:
    explicit OwnSoundServer(const QString& runtimeDir) {
        environment_.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDir);
        environment_.insert(QStringLiteral("PULSE_RUNTIME_PATH"), runtimeDir + "/pulse");
        environment_.insert(QStringLiteral("PULSE_STATE_PATH"), runtimeDir + "/state");
        environment_.insert(QStringLiteral("PULSE_CONFIG_PATH"), runtimeDir + "/config");
        environment_.remove(QStringLiteral("PULSE_SERVER"));
    }
    ~OwnSoundServer() { stop(); }

    bool start() {
        server_.setProcessEnvironment(environment_);
        server_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        server_.start(QStringLiteral("pulseaudio"),
                      {QStringLiteral("-n"), QStringLiteral("--daemonize=no"),
                       QStringLiteral("--exit-idle-time=-1"), QStringLiteral("--disallow-exit"),
                       QStringLiteral("--log-level=error"), QStringLiteral("-L"),
                       QStringLiteral("module-native-protocol-unix auth-anonymous=1"),
                       QStringLiteral("-L"), QStringLiteral("module-null-sink sink_name=own")});
        for (int i = 0; i < 100; ++i) {
            if (run({QStringLiteral("set-default-sink"), QStringLiteral("own")}))
                return true;
            QThread::msleep(50);
        }
        return false;
    }
    // As a crash would: no goodbye to the clients.
    void stop() {
        if (server_.state() == QProcess::NotRunning)
            return;
        server_.kill();
        server_.waitForFinished();
    }
    bool run(const QStringList& arguments) const {
        QProcess pactl;
        pactl.setProcessEnvironment(environment_);
        pactl.start(QStringLiteral("pactl"), arguments);
        return pactl.waitForFinished(5000) && pactl.exitStatus() == QProcess::NormalExit &&
               pactl.exitCode() == 0;
    }

  private:
    QProcessEnvironment environment_ = QProcessEnvironment::systemEnvironment();
    QProcess server_;
};

// A second output, such as a headset plugged in during the session, gone again at the end;
// the test sink is the default again afterwards.
class PluggedSink {
  public:
    PluggedSink()
        : module_(pactl({QStringLiteral("load-module"), QStringLiteral("module-null-sink"),
                         QStringLiteral("sink_name=") + name})
                      .trimmed()) {}
    ~PluggedSink() {
        unplug();
        pactlSucceeds(
            {QStringLiteral("set-default-sink"), qEnvironmentVariable("VELLARO_TEST_SINK")});
    }
    bool plugged() const { return !module_.isEmpty(); }
    bool makeDefault() const { return pactlSucceeds({QStringLiteral("set-default-sink"), name}); }
    void unplug() {
        if (plugged())
            pactlSucceeds({QStringLiteral("unload-module"), module_});
        module_.clear();
    }

    static inline const QString name = QStringLiteral("headset");

  private:
    QString module_;
};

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
    void restoresTheOutputReadAfterTheDefaultMoved();
    void writesNothingWhenTheOutputReadIsGone();
    void failsAtOnceWithoutSoundServer();
    void servesARestartedServer();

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

    const std::optional<OutputVolume> volume = mixer_.readVolume();
    QVERIFY(volume.has_value());
    QCOMPARE(volume->output, sink_);
    QVERIFY2(qAbs(double(volume->value) - PA_VOLUME_NORM * expected) <= 1.0,
             qPrintable(QString::number(volume->value)));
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

    QVERIFY(mixer_.writeVolume({sink_, value}));
    const Volumes volumes = sinkVolumes(sink_);
    QCOMPARE(volumes.size(), before_.size());
    for (quint32 v : volumes)
        QCOMPARE(v, value);
}

void PulseMixerTest::restoresAChangedVolume() {
    QVERIFY(setSinkVolumes(sink_, {QStringLiteral("55%")}));
    const std::optional<OutputVolume> saved = mixer_.readVolume();
    QVERIFY(saved.has_value());

    QVERIFY(setSinkVolumes(sink_, {QStringLiteral("20%"), QStringLiteral("80%")}));
    QVERIFY(mixer_.writeVolume(*saved));
    for (quint32 v : sinkVolumes(sink_))
        QCOMPARE(v, saved->value);
}

// Plugging in a headset moves the default output; the end must still restore the output whose
// volume was read at start, and leave the headset as it is.
void PulseMixerTest::restoresTheOutputReadAfterTheDefaultMoved() {
    QVERIFY(setSinkVolumes(sink_, {QStringLiteral("80%")}));
    const auto saved = mixer_.readVolume();
    QVERIFY(saved.has_value());
    QVERIFY(setSinkVolumes(sink_, {QStringLiteral("25%")}));

    PluggedSink headset;
    QVERIFY(headset.plugged());
    QVERIFY(setSinkVolumes(PluggedSink::name, {QStringLiteral("50%")}));
    const Volumes headsetBefore = sinkVolumes(PluggedSink::name);
    QVERIFY(headset.makeDefault());

    QVERIFY(mixer_.writeVolume(*saved));
    for (quint32 v : sinkVolumes(sink_))
        QCOMPARE(v, saved->value);
    QCOMPARE(sinkVolumes(PluggedSink::name), headsetBefore);
}

// The volume read from an output that has gone belongs to no other: nothing is written.
void PulseMixerTest::writesNothingWhenTheOutputReadIsGone() {
    PluggedSink headset;
    QVERIFY(headset.plugged());
    QVERIFY(headset.makeDefault());
    QVERIFY(setSinkVolumes(PluggedSink::name, {QStringLiteral("90%")}));
    const auto saved = mixer_.readVolume();
    QVERIFY(saved.has_value());
    QVERIFY(setSinkVolumes(sink_, {QStringLiteral("35%")}));
    const Volumes speakersBefore = sinkVolumes(sink_);

    headset.unplug();
    QVERIFY(!mixer_.writeVolume(*saved));
    QCOMPARE(sinkVolumes(sink_), speakersBefore);
}

void PulseMixerTest::failsAtOnceWithoutSoundServer() {
    QTemporaryDir empty;
    QVERIFY(empty.isValid());
    const NoSoundServer noServer(empty.path());
    PulseMixer mixer;

    QVERIFY(!mixer.readVolume());
    QVERIFY(!mixer.writeVolume({sink_, PA_VOLUME_NORM}));

    QElapsedTimer elapsed;
    elapsed.start();
    QVERIFY(!mixer.open());
    // Failing at once, not at the end of the longest wait of a second.
    QVERIFY2(elapsed.elapsed() < 500, qPrintable(QString::number(elapsed.elapsed())));

    QVERIFY(!mixer.readVolume());
    QVERIFY(!mixer.writeVolume({sink_, PA_VOLUME_NORM}));
}

// The server may die and come back while the program runs; the volume saved at start must
// still be put back on the new one at the end.
void PulseMixerTest::servesARestartedServer() {
    QTemporaryDir runtime;
    QVERIFY(runtime.isValid());
    OwnSoundServer server(runtime.path());
    QVERIFY(server.start());
    QTemporaryDir empty;
    QVERIFY(empty.isValid());
    const NoSoundServer elsewhere(empty.path());
    qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    qputenv("PULSE_RUNTIME_PATH", (runtime.path() + "/pulse").toLocal8Bit());

    PulseMixer mixer;
    QVERIFY(mixer.open());
    QVERIFY(server.run(
        {QStringLiteral("set-sink-volume"), QStringLiteral("own"), QStringLiteral("30%")}));
    const std::optional<OutputVolume> saved = mixer.readVolume();
    QVERIFY(saved.has_value());

    server.stop();
    QVERIFY(!mixer.readVolume());
    QVERIFY(!mixer.writeVolume(*saved));

    QVERIFY(server.start());
    QVERIFY(server.run(
        {QStringLiteral("set-sink-volume"), QStringLiteral("own"), QStringLiteral("90%")}));
    QVERIFY(mixer.writeVolume(*saved));
    QCOMPARE(mixer.readVolume(), saved);
}

QTEST_GUILESS_MAIN(PulseMixerTest)
#include "PulseMixerTest.moc"
