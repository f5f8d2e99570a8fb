#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>

namespace vellaro::test {

// Records what a sound server's sink plays (through its monitor), to tell sound from silence.
// Positions count samples from the start of the recording; the recording grows only while
// the test lets Qt process events.
class SinkRecorder {
  public:
    static constexpr int kRate = 22050;

    explicit SinkRecorder(const QString& sink);
    ~SinkRecorder();

    // True once the first samples have arrived.
    bool start();
    qsizetype position();
    double rms(qsizetype from, qsizetype to);
    double rmsSince(qsizetype from) { return rms(from, position()); }
    // Seconds from the first to the last sample louder than the threshold; 0 when none is.
    double loudSeconds(qsizetype from, qsizetype to, float threshold);

  private:
    const float* samples() const { return reinterpret_cast<const float*>(data_.constData()); }

    QString sink_;
    QProcess parec_;
    QByteArray data_;
};

}  // namespace vellaro::test
