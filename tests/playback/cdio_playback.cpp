#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "CdLevels.h"
#include "SinkRecorder.h"
#include "media/CdAudio.h"
#include "media/CdioCdDevice.h"

using namespace vellaro;
using namespace vellaro::test;

namespace {

// Every track lasts a second; a play still going after this will never end.
constexpr int kEndsWithinMs = 6000;
// Left out at both ends of a track when measuring it: the start, the end and the recorder's lag.
constexpr qsizetype kMargin = SinkRecorder::kRate / 4;

QString image(const QString& name) {
    return QStringLiteral(VELLARO_CD_IMAGES "/") + name;
}

// When the current track changed, as a recording position.
struct TrackStart {
    int track;
    qsizetype at;
};

}  // namespace

class CdioPlaybackTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void playsTheRangeTrackByTrack();
    void playsByTheDiscsTrackNumbers();
    void pauseHoldsAndResumeGoesOn();
    void stopThenTheTransportsSkip();
    void closeSilences();
    void discTakenOutWhilePlaying();

  private:
    int send(const QString& command) { return cd_->send(command, &reply_); }
    void useImage(const QString& path);
    // Follows the current track until the play ends.
    QList<TrackStart> followUntilStopped();
    int trackHeard(qsizetype from, qsizetype to);

    std::unique_ptr<SinkRecorder> recorder_;
    std::unique_ptr<CdioCdDevice> drive_;
    std::unique_ptr<CdAudio> cd_;
    QString reply_;
};

void CdioPlaybackTest::initTestCase() {
    // The tracks are told apart by level, which holds because the recorder puts the sink at
    // full volume.
    recordTestSink(recorder_);
}

void CdioPlaybackTest::init() {
    useImage(image(QStringLiteral("disc.cue")));
}

void CdioPlaybackTest::cleanup() {
    cd_.reset();
    drive_.reset();
}

void CdioPlaybackTest::useImage(const QString& path) {
    cd_.reset();
    drive_ = std::make_unique<CdioCdDevice>(path);
    cd_ = std::make_unique<CdAudio>(*drive_);
    QCOMPARE(send(QStringLiteral("open cdaudio")), int(kCdOk));
    QCOMPARE(send(QStringLiteral("set cdaudio time format tmsf")), int(kCdOk));
}

QList<TrackStart> CdioPlaybackTest::followUntilStopped() {
    QList<TrackStart> starts;
    static_cast<void>(QTest::qWaitFor(
        [&] {
            if (send(QStringLiteral("status cdaudio current track")) != kCdOk)
                return true;
            const int track = cdReplyNumber(reply_);
            if (starts.isEmpty() || starts.last().track != track)
                starts.append({track, recorder_->position()});
            return drive_->state() == CdPlayState::Stopped;
        },
        kEndsWithinMs));
    starts.append({0, recorder_->position()});  // the end
    return starts;
}

int CdioPlaybackTest::trackHeard(qsizetype from, qsizetype to) {
    return cdTrackHeard(*recorder_, from + kMargin, to - kMargin);
}

void CdioPlaybackTest::playsTheRangeTrackByTrack() {
    QCOMPARE(send(QStringLiteral("play cdaudio from 2 to 3")), int(kCdOk));
    QCOMPARE(drive_->state(), CdPlayState::Playing);
    const QList<TrackStart> starts = followUntilStopped();
    QCOMPARE(drive_->state(), CdPlayState::Stopped);
    QCOMPARE(starts.size(), 3);
    QCOMPARE(starts[0].track, 2);
    QCOMPARE(starts[1].track, 3);
    for (int i = 0; i < 2; ++i) {
        const double seconds = double(starts[i + 1].at - starts[i].at) / SinkRecorder::kRate;
        QVERIFY2(seconds > 0.8 && seconds < 1.5, qPrintable(QStringLiteral("%1 s").arg(seconds)));
    }
    QTest::qWait(kSinkDrainMs);
    QCOMPARE(trackHeard(starts[0].at, starts[1].at), 2);
    QCOMPARE(trackHeard(starts[1].at, starts[2].at), 3);
    // The last track played is where the head stays.
    QCOMPARE(send(QStringLiteral("status cdaudio current track")), int(kCdOk));
    QCOMPARE(reply_, QStringLiteral("3"));
    verifyQuietFromNowOn(*recorder_);
}

void CdioPlaybackTest::playsByTheDiscsTrackNumbers() {
    // Track 1 holds data: the reader numbers only the audio tracks, the disc numbers them all.
    useImage(image(QStringLiteral("mixed.cue")));
    QCOMPARE(send(QStringLiteral("play cdaudio from 1 to 2")), int(kCdOk));
    const QList<TrackStart> starts = followUntilStopped();
    QCOMPARE(starts.size(), 2);
    QCOMPARE(starts[0].track, 2);
    QTest::qWait(kSinkDrainMs);
    QCOMPARE(trackHeard(starts[0].at, starts[1].at), 2);

    QCOMPARE(send(QStringLiteral("play cdaudio from 3")), int(kCdOk));
    const QList<TrackStart> last = followUntilStopped();
    QCOMPARE(last[0].track, 3);
    QTest::qWait(kSinkDrainMs);
    QCOMPARE(trackHeard(last[0].at, last[1].at), 3);
}

void CdioPlaybackTest::pauseHoldsAndResumeGoesOn() {
    QCOMPARE(send(QStringLiteral("play cdaudio from 1 to 1")), int(kCdOk));
    QTest::qWait(400);
    QCOMPARE(send(QStringLiteral("pause cdaudio")), int(kCdOk));
    QCOMPARE(drive_->state(), CdPlayState::Paused);
    verifyQuietFromNowOn(*recorder_);
    QCOMPARE(drive_->state(), CdPlayState::Paused);
    QCOMPARE(send(QStringLiteral("status cdaudio current track")), int(kCdOk));
    QCOMPARE(reply_, QStringLiteral("1"));

    QCOMPARE(send(QStringLiteral("resume cdaudio")), int(kCdOk));
    QCOMPARE(drive_->state(), CdPlayState::Playing);
    const QList<TrackStart> starts = followUntilStopped();
    QCOMPARE(starts.size(), 2);
    // Only the rest of the track was left to play.
    const double seconds = double(starts[1].at - starts[0].at) / SinkRecorder::kRate;
    QVERIFY2(seconds > 0.3 && seconds < 0.85, qPrintable(QStringLiteral("%1 s").arg(seconds)));
    QTest::qWait(kSinkDrainMs);
    QCOMPARE(cdTrackHeard(*recorder_, starts[0].at + kMargin / 2, starts[1].at - kMargin / 2), 1);
}

void CdioPlaybackTest::stopThenTheTransportsSkip() {
    QCOMPARE(send(QStringLiteral("play cdaudio from 1 to 3")), int(kCdOk));
    QTest::qWait(400);
    // The skip action's commands, from track 1 of 3.
    QCOMPARE(send(QStringLiteral("stop cdaudio")), int(kCdOk));
    QCOMPARE(drive_->state(), CdPlayState::Stopped);
    QCOMPARE(send(QStringLiteral("status cdaudio current track")), int(kCdOk));
    const int track = cdReplyNumber(reply_);
    QCOMPARE(track, 1);
    verifyQuietFromNowOn(*recorder_);
    QCOMPARE(send(QStringLiteral("open cdaudio")), int(kCdOk));
    QCOMPARE(send(QStringLiteral("set cdaudio time format tmsf")), int(kCdOk));
    QCOMPARE(send(cdPlayCommand(track + 1, 3)), int(kCdOk));

    QCOMPARE(send(QStringLiteral("status cdaudio current track")), int(kCdOk));
    QCOMPARE(reply_, QStringLiteral("2"));
    const qsizetype from = recorder_->position();
    QTest::qWait(800);
    QCOMPARE(trackHeard(from, recorder_->position()), 2);
    QCOMPARE(send(QStringLiteral("stop cdaudio")), int(kCdOk));
    verifyQuietFromNowOn(*recorder_);
}

void CdioPlaybackTest::closeSilences() {
    QCOMPARE(send(QStringLiteral("play cdaudio from 3")), int(kCdOk));
    QTest::qWait(300);
    QCOMPARE(send(QStringLiteral("close cdaudio")), int(kCdOk));
    QCOMPARE(drive_->state(), CdPlayState::Stopped);
    verifyQuietFromNowOn(*recorder_);
    QCOMPARE(send(QStringLiteral("status cdaudio current track")), int(kCdNotOpen));
    QCOMPARE(send(QStringLiteral("close cdaudio")), int(kCdOk));
}

void CdioPlaybackTest::discTakenOutWhilePlaying() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    for (const char* name : {"disc.cue", "disc.bin"})
        QVERIFY(QFile::copy(image(QLatin1String(name)), dir.filePath(QLatin1String(name))));
    useImage(dir.filePath(QStringLiteral("disc.cue")));
    QCOMPARE(send(QStringLiteral("play cdaudio from 1 to 3")), int(kCdOk));
    QTest::qWait(300);
    // Nothing left to read, nor any disc to find.
    QVERIFY(QFile::resize(dir.filePath(QStringLiteral("disc.bin")), 0));
    QVERIFY(QFile::remove(dir.filePath(QStringLiteral("disc.cue"))));
    QVERIFY(
        QTest::qWaitFor([this] { return drive_->state() == CdPlayState::Stopped; }, kEndsWithinMs));
    // The failed read ends the play; it is not the end of a track, so nothing moves on.
    QCOMPARE(drive_->currentTrack(), 1);
    verifyQuietFromNowOn(*recorder_);
    QCOMPARE(send(QStringLiteral("status cdaudio position track 1")), int(kCdNoAudioDisc));
    QCOMPARE(send(QStringLiteral("play cdaudio from 1")), int(kCdNoAudioDisc));
}

QTEST_GUILESS_MAIN(CdioPlaybackTest)
#include "cdio_playback.moc"
