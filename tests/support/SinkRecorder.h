#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <memory>

namespace vellaro::test {

// Recorded silence is exactly 0; anything playing records far louder than this.
inline constexpr double kSilentRms = 0.001;
// What is already on its way when a player stops: the server's buffer and the recorder's.
inline constexpr int kSinkDrainMs = 300;

// Records what a sound server's sink plays (through its monitor), to tell sound from silence.
// Positions count samples from the start of the recording; the recording grows only while
// the test lets Qt process events.
class SinkRecorder {
  public:
    static constexpr int kRate = 22050;

    explicit SinkRecorder(const QString& sink);
    ~SinkRecorder();

    // True once the sink is at full volume and the first samples have arrived.
    bool start();
    qsizetype position();
    double rms(qsizetype from, qsizetype to);
    double rmsSince(qsizetype from) { return rms(from, position()); }
    // Seconds from the first to the last sample louder than the threshold; 0 when none is.
    double loudSeconds(qsizetype from, qsizetype to, float threshold);
    // Seconds of the longest run of samples no louder than the threshold between the first and
    // the last louder one: a silence inside the sound.
    double longestQuietSeconds(qsizetype from, qsizetype to, float threshold);
    // Seconds from `from` to the first sample louder than the threshold; -1 when none is yet.
    double secondsUntilLoud(qsizetype from, float threshold);
    // The pitch of a steady tone between the positions, from its rising zero crossings.
    double frequency(qsizetype from, qsizetype to);

  private:
    const float* samples() const { return reinterpret_cast<const float*>(data_.constData()); }

    QString sink_;
    QProcess parec_;
    QByteArray data_;
};

// Starts recording the sink of tests/with-sound-server.sh; the case fails when there is none.
// (The test macros return nothing, hence the recorder handed back through the argument.)
void recordTestSink(std::unique_ptr<SinkRecorder>& recorder);

// The case fails unless the sink stays silent for `listenMs` once what was on its way has played.
void verifyQuietFromNowOn(SinkRecorder& recorder, int listenMs = 300);

}  // namespace vellaro::test
