#include "SinkRecorder.h"

#include <QTest>
#include <cmath>

namespace vellaro::test {

SinkRecorder::SinkRecorder(const QString& sink) : sink_(sink) {}

SinkRecorder::~SinkRecorder() {
    parec_.kill();
    parec_.waitForFinished(2000);
}

bool SinkRecorder::start() {
    // Levels are judged at full volume, whatever an earlier test left the sink at.
    if (QProcess::execute(QStringLiteral("pactl"),
                          {QStringLiteral("set-sink-volume"), sink_, QStringLiteral("100%")}) != 0)
        return false;
    // A short latency so that the recording follows the sink within a few tens of milliseconds.
    parec_.start(QStringLiteral("parec"),
                 {QStringLiteral("--device=%1.monitor").arg(sink_), QStringLiteral("--raw"),
                  QStringLiteral("--format=float32le"), QStringLiteral("--channels=1"),
                  QStringLiteral("--rate=%1").arg(kRate), QStringLiteral("--latency-msec=20")});
    if (!parec_.waitForStarted(3000))
        return false;
    return QTest::qWaitFor([this] { return position() > 0; }, 3000);
}

qsizetype SinkRecorder::position() {
    data_.append(parec_.readAllStandardOutput());
    return data_.size() / qsizetype(sizeof(float));
}

double SinkRecorder::rms(qsizetype from, qsizetype to) {
    to = qMin(to, position());
    if (to <= from)
        return 0.0;
    double sum = 0.0;
    for (qsizetype i = from; i < to; ++i)
        sum += double(samples()[i]) * samples()[i];
    return std::sqrt(sum / double(to - from));
}

double SinkRecorder::loudSeconds(qsizetype from, qsizetype to, float threshold) {
    to = qMin(to, position());
    qsizetype first = -1;
    qsizetype last = -1;
    for (qsizetype i = from; i < to; ++i) {
        if (std::fabs(samples()[i]) <= threshold)
            continue;
        if (first < 0)
            first = i;
        last = i;
    }
    return first < 0 ? 0.0 : double(last - first) / kRate;
}

double SinkRecorder::longestQuietSeconds(qsizetype from, qsizetype to, float threshold) {
    to = qMin(to, position());
    bool heard = false;
    qsizetype run = 0;
    qsizetype longest = 0;
    for (qsizetype i = from; i < to; ++i) {
        if (std::fabs(samples()[i]) <= threshold) {
            ++run;
            continue;
        }
        if (heard)
            longest = qMax(longest, run);
        heard = true;
        run = 0;
    }
    return double(longest) / kRate;
}

double SinkRecorder::secondsUntilLoud(qsizetype from, float threshold) {
    const qsizetype to = position();
    for (qsizetype i = from; i < to; ++i) {
        if (std::fabs(samples()[i]) > threshold)
            return double(i - from) / kRate;
    }
    return -1.0;
}

double SinkRecorder::frequency(qsizetype from, qsizetype to) {
    to = qMin(to, position());
    int rises = 0;
    for (qsizetype i = from + 1; i < to; ++i)
        rises += samples()[i - 1] < 0 && samples()[i] >= 0;
    return to > from ? rises * double(kRate) / double(to - from) : 0.0;
}

void recordTestSink(std::unique_ptr<SinkRecorder>& recorder) {
    const QString sink = qEnvironmentVariable("VELLARO_TEST_SINK");
    QVERIFY2(!sink.isEmpty(), "run this test under tests/with-sound-server.sh");
    recorder = std::make_unique<SinkRecorder>(sink);
    QVERIFY2(recorder->start(), "cannot record the test sink at full volume");
}

void verifyQuietFromNowOn(SinkRecorder& recorder, int listenMs) {
    QTest::qWait(kSinkDrainMs);
    const qsizetype from = recorder.position();
    QTest::qWait(listenMs);
    const double level = recorder.rmsSince(from);
    QVERIFY2(level < kSilentRms, qPrintable(QStringLiteral("RMS %1").arg(level)));
}

}  // namespace vellaro::test
