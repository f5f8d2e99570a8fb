#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <cmath>
#include <limits>
#include <memory>

#include "ChildCase.h"
#include "FileBytes.h"
#include "NoSoundServer.h"
#include "SinkRecorder.h"
#include "access/ProgramVolume.h"
#include "media/GstMediaEngine.h"
#include "settings/AppConfig.h"

using namespace vellaro;
using namespace vellaro::test;

namespace {

constexpr double kHeard = 0.01;  // the quietest fixture, the MIDI tune, records about 0.04
// Every fixture lasts about a second; a file still playing after this will never end.
constexpr int kEndsWithinMs = 5000;

// A steady sine of `seconds`, 16-bit mono at 22050 Hz, long enough to measure levels in.
QByteArray sineWav(double seconds, double amplitude = 12000, double hz = 440) {
    const int rate = 22050;
    const auto samples = static_cast<quint32>(seconds * rate);
    QByteArray pcm;
    for (quint32 i = 0; i < samples; ++i) {
        const auto v = static_cast<qint16>(amplitude * std::sin(2 * M_PI * hz * i / rate));
        pcm.append(reinterpret_cast<const char*>(&v), 2);
    }
    auto u32 = [](quint32 v) { return QByteArray(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [](quint16 v) { return QByteArray(reinterpret_cast<const char*>(&v), 2); };
    return "RIFF" + u32(36 + static_cast<quint32>(pcm.size())) + "WAVEfmt " + u32(16) + u16(1) +
           u16(1) + u32(rate) + u32(rate * 2) + u16(2) + u16(16) + "data" +
           u32(static_cast<quint32>(pcm.size())) + pcm;
}

void writeSine(const QString& path, double seconds, double amplitude = 12000, double hz = 440) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(sineWav(seconds, amplitude, hz));
}

double decibels(double level, double reference) {
    return 20 * std::log10(level / reference);
}

// The streams that play into the test sound server (the recorder's is a source's, not one).
qsizetype serverStreams() {
    QProcess pactl;
    pactl.start(QStringLiteral("pactl"), {"list", "short", "sink-inputs"});
    pactl.waitForFinished();
    return pactl.readAllStandardOutput().count('\n');
}

QString fixture(const QString& name) {
    return QStringLiteral(VELLARO_MEDIA_FIXTURES "/") + name;
}

// Waits until `engine` has played up to `seconds` of the file, or has stopped playing. The
// callers measure what the sink heard by then, or act at that point of the file.
void playUntil(const MediaEngine& engine, double seconds) {
    static_cast<void>(QTest::qWaitFor(
        [&] { return engine.position() >= seconds || engine.playState() != kPlayStatePlaying; },
        kEndsWithinMs));
}

// Keeps what the engine showed, not the frame itself.
class FrameRecorder final : public VideoOutput {
  public:
    void showFrame(const VideoFrame& frame) override {
        ++frames;
        size = QSize(frame.width, frame.height);
        onGuiThread &= QThread::currentThread() == QCoreApplication::instance()->thread();
        // The test picture's second bar from the left is yellow: blue low, green and red high.
        const uchar* pixel = frame.bgrx.get() + 10 * frame.stride + 4 * (frame.width * 3 / 14);
        yellowBar = pixel[0] < 80 && pixel[1] > 150 && pixel[2] > 150;
    }
    void clearFrame() override {}

    int frames = 0;
    QSize size;
    bool onGuiThread = true;
    bool yellowBar = false;
};

}  // namespace

class GstMediaEngineTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void initTestCase();
    void init();
    void playsEachKindToItsEnd_data();
    void playsEachKindToItsEnd();
    void movieWithoutSoundPlaysOnce();
    void smallMoviesStartFewThreads_data();
    void smallMoviesStartFewThreads();
    void pauseHoldsAndPlayResumes();
    void soundsAtOnceAfterAHold_data();
    void soundsAtOnceAfterAHold();
    void playsAgainFromTheStart_data();
    void playsAgainFromTheStart();
    void theWholeSongIsHeard_data();
    void theWholeSongIsHeard();
    void unloadingStopsTheSound();
    void seekPlaysOnFromThere_data();
    void seekPlaysOnFromThere();
    void seekOutsideTheEntryStaysInIt_data();
    void seekOutsideTheEntryStaysInIt();
    void theEndReleasesTheSoundServerStream();
    void aLongPauseLetsGoOfTheStream_data();
    void aLongPauseLetsGoOfTheStream();
    void duckedSoundStaysAudibleFifteenDecibelsDown();
    void neverLouderThanTheCeiling();
    void levelledSongsComeOutAlike();
    void goesOnToTheNextFileWithoutAGap_data();
    void goesOnToTheNextFileWithoutAGap();
    void theFileGoneOnToIsTheOneHeard_data();
    void theFileGoneOnToIsTheOneHeard();
    void badFilesNeverPlay_data();
    void badFilesNeverPlay();
    void pathWithUriCharactersPlays();
    void missingPlatformPartsNeitherHangNorCrash_data();
    void missingPlatformPartsNeitherHangNorCrash();

  private:
    // The RMS of the last fifth of a second recorded.
    double levelOfLast();
    // The RMS of the middle of the file once it has played through.
    double levelWhilePlaying(const QString& path);

    // Seconds until the state leaves 2.
    double secondsWhilePlaying();
    // Once the engine has stopped: waits until what was on its way has reached the sink.
    void waitUntilTheSinkIsQuiet();
    // The engine plays on `seconds` from where it is now.
    void playOn(double seconds) { playUntil(engine_, engine_.position() + seconds); }
    // Plays the loaded file on from where it is: it plays, is heard, and stops by itself without
    // an error after more than minSeconds and less than maxSeconds.
    void verifyPlaysToTheEnd(double minSeconds, double maxSeconds);

    GstMediaEngine engine_;
    FrameRecorder frames_;
    std::unique_ptr<SinkRecorder> recorder_;
};

void GstMediaEngineTest::initTestCase() {
    if (inChildCase())
        return;
    recordTestSink(recorder_);
    QCOMPARE(engine_.lastError(), MediaError::None);
    engine_.setVideoOutput(&frames_);
}

void GstMediaEngineTest::init() {
    frames_ = FrameRecorder();
}

double GstMediaEngineTest::secondsWhilePlaying() {
    QElapsedTimer elapsed;
    elapsed.start();
    // The callers check the state; a file that never ends fails there.
    static_cast<void>(QTest::qWaitFor([this] { return engine_.playState() != kPlayStatePlaying; },
                                      kEndsWithinMs));
    return double(elapsed.elapsed()) / 1000.0;
}

void GstMediaEngineTest::waitUntilTheSinkIsQuiet() {
    // The sink records exact zeros once nothing plays; a gap inside a sound is far shorter.
    const qsizetype tail = SinkRecorder::kRate / 20;
    static_cast<void>(QTest::qWaitFor(
        [&] {
            const qsizetype end = recorder_->position();
            return recorder_->rms(end - tail, end) < kSilentRms;
        },
        3 * kSinkDrainMs));
}

void GstMediaEngineTest::verifyPlaysToTheEnd(double minSeconds, double maxSeconds) {
    const qsizetype from = recorder_->position();
    engine_.play();
    QCOMPARE(engine_.playState(), kPlayStatePlaying);
    const double seconds = secondsWhilePlaying();
    QCOMPARE(engine_.playState(), kPlayStateStopped);
    QCOMPARE(engine_.lastError(), MediaError::None);
    QVERIFY2(seconds > minSeconds && seconds < maxSeconds,
             qPrintable(QStringLiteral("played %1 s, not between %2 and %3 s")
                            .arg(seconds)
                            .arg(minSeconds)
                            .arg(maxSeconds)));

    waitUntilTheSinkIsQuiet();
    const double level = recorder_->rmsSince(from);
    QVERIFY2(level > kHeard, qPrintable(QStringLiteral("RMS %1").arg(level)));
}

void GstMediaEngineTest::playsEachKindToItsEnd_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QSize>("picture");  // empty for sound alone
    QTest::newRow("wav") << "tone.wav" << QSize();
    QTest::newRow("mp3") << "tone.mp3" << QSize();
    QTest::newRow("wma") << "tone.wma" << QSize();
    QTest::newRow("mid") << "tune.mid" << QSize();
    QTest::newRow("avi") << "movie.avi" << QSize(320, 240);
    QTest::newRow("mpg") << "movie.mpg" << QSize(352, 288);
    QTest::newRow("wmv") << "movie.wmv" << QSize(240, 176);
}

void GstMediaEngineTest::playsEachKindToItsEnd() {
    QFETCH(QString, file);
    QFETCH(QSize, picture);
    engine_.setFileName(fixture(file));
    QCOMPARE(engine_.lastError(), MediaError::None);
    QCOMPARE(engine_.playState(), kPlayStateStopped);
    verifyPlaysToTheEnd(0.8, 3.0);

    if (picture.isEmpty()) {
        QCOMPARE(frames_.frames, 0);
        return;
    }
    QVERIFY(frames_.frames > 10);
    QCOMPARE(frames_.size, picture);
    QVERIFY(frames_.onGuiThread);
    QVERIFY(frames_.yellowBar);
}

void GstMediaEngineTest::movieWithoutSoundPlaysOnce() {
    // Its sound output is never set up, which must not pass for a lost one (set up again,
    // and the movie with it).
    engine_.setFileName(fixture(QStringLiteral("silent-movie.avi")));
    QCOMPARE(engine_.lastError(), MediaError::None);
    engine_.play();
    const double seconds = secondsWhilePlaying();
    QCOMPARE(engine_.playState(), kPlayStateStopped);
    QVERIFY2(seconds > 2.8 && seconds < 4.0,
             qPrintable(QStringLiteral("played %1 s").arg(seconds)));
    // The preroll may show the first frame once more; a restart a second in adds 25 or more.
    QVERIFY2(frames_.frames > 60 && frames_.frames <= 76,
             qPrintable(QStringLiteral("%1 frames of 75").arg(frames_.frames)));
}

void GstMediaEngineTest::smallMoviesStartFewThreads_data() {
    QTest::addColumn<QString>("file");
    QTest::newRow("MPEG-2") << "movie.mpg";
    QTest::newRow("WMV2") << "movie.wmv";
    QTest::newRow("H.264") << "movie.mp4";
}

// A movie of a few hundred pixels a side needs no decoder thread per processor core: beyond
// the threads that a song's playing takes, it adds its demuxer's and its picture's own, and
// only a few more however many cores the machine has. Unloaded, it leaves none behind.
void GstMediaEngineTest::smallMoviesStartFewThreads() {
    QFETCH(QString, file);
    auto threads = [] {
        return QDir(QStringLiteral("/proc/self/task"))
            .entryList(QDir::Dirs | QDir::NoDotAndDotDot)
            .size();
    };
    auto threadsWhilePlaying = [&](const QString& name) {
        engine_.setFileName(fixture(name));
        engine_.play();
        playUntil(engine_, 0.5);
        const qsizetype playing = threads();
        engine_.stop();
        engine_.setFileName(QString());
        return playing;
    };
    const qsizetype song = threadsWhilePlaying(QStringLiteral("tone.wav"));
    const qsizetype unloaded = threads();
    const qsizetype movie = threadsWhilePlaying(file);
    QVERIFY2(movie - song <= 6,
             qPrintable(
                 QStringLiteral("%1 threads for the song, %2 for the movie").arg(song).arg(movie)));
    // GStreamer's pool keeps a finished streaming thread for a moment before it ends it.
    QVERIFY2(QTest::qWaitFor([&] { return threads() <= unloaded; }, 5000),
             qPrintable(QStringLiteral("%1 threads after the song, %2 after the movie")
                            .arg(unloaded)
                            .arg(threads())));
}

void GstMediaEngineTest::pauseHoldsAndPlayResumes() {
    engine_.setFileName(fixture(QStringLiteral("tone.wav")));
    engine_.play();
    playUntil(engine_, 0.5);
    engine_.pause();
    QCOMPARE(engine_.playState(), kPlayStatePaused);
    verifyQuietFromNowOn(*recorder_);
    QCOMPARE(engine_.playState(), kPlayStatePaused);
    // Only the second half was left to play.
    verifyPlaysToTheEnd(0.0, 0.85);
}

void GstMediaEngineTest::soundsAtOnceAfterAHold_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("pauseAfterMs");  // -1: not played before the hold
    // Paused straight after play, before the server has begun to play the stream.
    QTest::newRow("song paused straight after play") << "long-tone.wav" << 0;
    QTest::newRow("song paused 1 s after play") << "long-tone.wav" << 1000;
    QTest::newRow("movie paused straight after play") << "movie.avi" << 0;
    // Held before its first play: the wait after loading is as long.
    QTest::newRow("song first played 3 s after loading") << "long-tone.wav" << -1;
}

void GstMediaEngineTest::soundsAtOnceAfterAHold() {
    QFETCH(QString, file);
    QFETCH(int, pauseAfterMs);
    constexpr int kHeldMs = 3000;
    constexpr double kResumesWithinSeconds = 0.3;
    constexpr float kLoud = 0.05f;  // the tones peak at 0.5

    engine_.setFileName(fixture(file));
    if (pauseAfterMs >= 0) {
        engine_.play();
        if (pauseAfterMs > 0)
            playUntil(engine_, pauseAfterMs / 1000.0);
        engine_.pause();
        QCOMPARE(engine_.playState(), kPlayStatePaused);
    }
    verifyQuietFromNowOn(*recorder_, kHeldMs - kSinkDrainMs);

    const qsizetype from = recorder_->position();
    engine_.play();
    QCOMPARE(engine_.playState(), kPlayStatePlaying);
    // A second at most: the case fails below on a sound that came later, or none.
    static_cast<void>(
        QTest::qWaitFor([&] { return recorder_->secondsUntilLoud(from, kLoud) >= 0; }, 1000));
    const double late = recorder_->secondsUntilLoud(from, kLoud);
    engine_.stop();
    QVERIFY2(
        late >= 0 && late < kResumesWithinSeconds,
        qPrintable(QStringLiteral("sound %1 s after play (-1: none within a second)").arg(late)));
}

void GstMediaEngineTest::playsAgainFromTheStart_data() {
    QTest::addColumn<bool>("stopFirst");
    QTest::newRow("after the end") << false;
    QTest::newRow("after a stop") << true;
}

void GstMediaEngineTest::playsAgainFromTheStart() {
    QFETCH(bool, stopFirst);
    engine_.setFileName(fixture(QStringLiteral("tone.wav")));
    engine_.play();
    if (stopFirst) {
        playUntil(engine_, 0.5);
        engine_.stop();
        QCOMPARE(engine_.playState(), kPlayStateStopped);
        verifyQuietFromNowOn(*recorder_);
    } else {
        secondsWhilePlaying();
    }
    QCOMPARE(engine_.playState(), kPlayStateStopped);
    // The whole file again.
    verifyPlaysToTheEnd(0.9, 3.0);
}

void GstMediaEngineTest::theWholeSongIsHeard_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("playAfterMs");  // after the load: a late play sets up a new stream
    QTest::newRow("wav, played at once") << "tone.wav" << 0;
    QTest::newRow("mp3, played at once") << "tone.mp3" << 0;
    QTest::newRow("wav, played late") << "tone.wav" << 1000;
    QTest::newRow("mp3, played late") << "tone.mp3" << 1000;
}

// The sound output takes its samples in large parts: neither the first of them nor the last
// may be lost, whether the stream was set up by the load or anew by a late play.
void GstMediaEngineTest::theWholeSongIsHeard() {
    QFETCH(QString, file);
    QFETCH(int, playAfterMs);
    constexpr float kLoud = 0.05f;  // the tones peak at 0.5
    engine_.setFileName(fixture(file));
    QTest::qWait(playAfterMs);
    const qsizetype from = recorder_->position();
    engine_.play();
    secondsWhilePlaying();
    QCOMPARE(engine_.playState(), kPlayStateStopped);
    waitUntilTheSinkIsQuiet();
    const double heard = recorder_->loudSeconds(from, recorder_->position(), kLoud);
    QVERIFY2(heard > 0.98 && heard < 1.02, qPrintable(QStringLiteral("%1 s heard").arg(heard)));
}

void GstMediaEngineTest::seekPlaysOnFromThere_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<double>("length");
    QTest::addColumn<int>("playAfterMs");  // after the load: a late play sets up a new stream
    QTest::addColumn<double>("to");
    QTest::newRow("wav, played at once") << "long-tone.wav" << 3.0 << 0 << 2.0;
    QTest::newRow("wav, played late") << "long-tone.wav" << 3.0 << 500 << 2.0;
    QTest::newRow("mp3") << "tone.mp3" << 1.0 << 0 << 0.5;
}

void GstMediaEngineTest::seekPlaysOnFromThere() {
    QFETCH(QString, file);
    QFETCH(double, length);
    QFETCH(int, playAfterMs);
    QFETCH(double, to);
    engine_.setFileName(fixture(file));
    QVERIFY2(std::abs(engine_.duration() - length) < 0.1,
             qPrintable(QString::number(engine_.duration())));
    QCOMPARE(engine_.position(), 0.0);
    QTest::qWait(playAfterMs);
    engine_.play();
    engine_.seek(to);
    // Playing from there, whatever the seek has to wait for.
    static_cast<void>(QTest::qWaitFor([&] { return engine_.position() >= to; }, 1000));
    QVERIFY2(engine_.position() >= to && engine_.position() < to + 0.4,
             qPrintable(QString::number(engine_.position())));
    // Only the rest is left to play, and heard.
    verifyPlaysToTheEnd(0.0, length - to + 0.3);
    engine_.setFileName(QString());
    QCOMPARE(engine_.duration(), 0.0);
}

// A kept point from a damaged file, or one far past the end, is held to the entry: beyond its
// end it ends at once, and what is no point plays the entry from its start.
void GstMediaEngineTest::seekOutsideTheEntryStaysInIt_data() {
    QTest::addColumn<double>("to");
    QTest::addColumn<bool>("atTheEnd");
    QTest::newRow("1e308") << 1e308 << true;
    QTest::newRow("2^63") << 9223372036854775808.0 << true;
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << true;
    QTest::newRow("just past the end") << 3.5 << true;
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << false;
    QTest::newRow("below the start") << -1e308 << false;
}

void GstMediaEngineTest::seekOutsideTheEntryStaysInIt() {
    QFETCH(double, to);
    QFETCH(bool, atTheEnd);
    engine_.setFileName(fixture("long-tone.wav"));
    engine_.play();
    engine_.seek(to);
    const double seconds = secondsWhilePlaying();
    QCOMPARE(engine_.playState(), kPlayStateStopped);
    QCOMPARE(engine_.lastError(), MediaError::None);
    if (atTheEnd)
        QVERIFY2(seconds < 1.0, qPrintable(QString::number(seconds)));
    else
        QVERIFY2(seconds > 2.5, qPrintable(QString::number(seconds)));
    engine_.setFileName(QString());
}

void GstMediaEngineTest::unloadingStopsTheSound() {
    engine_.setFileName(fixture(QStringLiteral("tone.wav")));
    engine_.play();
    playUntil(engine_, 0.3);
    engine_.setFileName(QString());
    QCOMPARE(engine_.playState(), kPlayStateStopped);
    QCOMPARE(engine_.fileName(), QString());
    QCOMPARE(engine_.lastError(), MediaError::None);
    engine_.play();
    QCOMPARE(engine_.playState(), kPlayStateStopped);
    verifyQuietFromNowOn(*recorder_);
}

// A stream left open after the end keeps the sound server's client thread waking for good.
void GstMediaEngineTest::theEndReleasesTheSoundServerStream() {
    engine_.setFileName(fixture(QStringLiteral("tone.wav")));
    engine_.play();
    QVERIFY(QTest::qWaitFor([&] { return serverStreams() == 1; }, 2000));
    secondsWhilePlaying();
    QCOMPARE(engine_.playState(), kPlayStateStopped);
    QVERIFY(QTest::qWaitFor([&] { return serverStreams() == 0; }, 1000));
}

void GstMediaEngineTest::aLongPauseLetsGoOfTheStream_data() {
    QTest::addColumn<bool>("ducked");
    QTest::newRow("at full level") << false;
    QTest::newRow("ducked") << true;
}

// The corked stream of a long pause keeps waking the program; without it the song still goes
// on at once, from where it was paused, as loud as it was.
void GstMediaEngineTest::aLongPauseLetsGoOfTheStream() {
    QFETCH(bool, ducked);
    constexpr float kLoud = 0.02f;  // the tones peak at 0.5, ducked at about 0.09
    const qsizetype tenth = SinkRecorder::kRate / 10;
    engine_.setDucked(ducked);
    engine_.setFileName(fixture(QStringLiteral("long-tone.wav")));
    engine_.play();
    QTest::qWait(1000);
    const qsizetype before = recorder_->position();
    const double levelBefore = recorder_->rms(before - 3 * tenth, before);
    engine_.pause();
    const double pausedAt = engine_.position();
    QVERIFY2(QTest::qWaitFor([] { return serverStreams() == 0; }, 3000),
             "the paused song keeps its stream");
    QCOMPARE(engine_.playState(), kPlayStatePaused);
    QVERIFY(std::abs(engine_.position() - pausedAt) < 0.01);
    QVERIFY(std::abs(engine_.duration() - 3.0) < 0.05);

    const qsizetype from = recorder_->position();
    engine_.play();
    QCOMPARE(engine_.playState(), kPlayStatePlaying);
    const double seconds = secondsWhilePlaying();
    QCOMPARE(engine_.playState(), kPlayStateStopped);
    QCOMPARE(engine_.lastError(), MediaError::None);
    QTest::qWait(kSinkDrainMs);
    const qsizetype to = recorder_->position();
    engine_.setDucked(false);

    const double late = recorder_->secondsUntilLoud(from, kLoud);
    QVERIFY2(late >= 0 && late < 0.3,
             qPrintable(QStringLiteral("sound %1 s after play").arg(late)));
    // The rest of the three seconds, and no more: it went on from where it was paused.
    const double heard = recorder_->loudSeconds(from, to, kLoud);
    QVERIFY2(std::abs(heard - (3.0 - pausedAt)) < 0.1,
             qPrintable(QStringLiteral("%1 s heard after a pause at %2 s, %3 s played")
                            .arg(heard)
                            .arg(pausedAt)
                            .arg(seconds)));
    const double quiet = recorder_->longestQuietSeconds(from, to, kLoud / 5);
    QVERIFY2(quiet < 0.001, qPrintable(QString::number(quiet)));
    const qsizetype resumed = from + qsizetype(late * SinkRecorder::kRate);
    const double levelAfter = recorder_->rms(resumed + 2 * tenth, resumed + 5 * tenth);
    QVERIFY2(
        std::abs(decibels(levelAfter, levelBefore)) < 1.0,
        qPrintable(QStringLiteral("RMS %1 before, %2 after").arg(levelBefore).arg(levelAfter)));
}

// Under a word the music goes down by about 15 dB and comes back, and is heard all the while.
void GstMediaEngineTest::duckedSoundStaysAudibleFifteenDecibelsDown() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("sine.wav"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(sineWav(3.0));
    file.close();
    engine_.setFileName(path);
    engine_.play();
    const int window = SinkRecorder::kRate / 5;
    auto levelOfLast = [&] {
        const qsizetype end = recorder_->position();
        return recorder_->rms(end - window, end);
    };
    playUntil(engine_, 0.6);
    const double full = levelOfLast();
    engine_.setDucked(true);
    playOn((kDuckFadeMs + 350) / 1000.0);
    const double ducked = levelOfLast();
    engine_.setDucked(false);
    playOn((kDuckFadeMs + 350) / 1000.0);
    const double back = levelOfLast();
    engine_.stop();

    QVERIFY2(full > kHeard, qPrintable(QString::number(full)));
    const double down = 20 * std::log10(ducked / full);
    QVERIFY2(down < -12 && down > -18, qPrintable(QStringLiteral("%1 dB").arg(down)));
    QVERIFY(ducked > kHeard);
    QVERIFY2(std::abs(20 * std::log10(back / full)) < 1, qPrintable(QString::number(back)));
}

double GstMediaEngineTest::levelOfLast() {
    const qsizetype end = recorder_->position();
    return recorder_->rms(end - SinkRecorder::kRate / 5, end);
}

double GstMediaEngineTest::levelWhilePlaying(const QString& path) {
    engine_.setFileName(path);
    // Long enough for a measurement of a short file to come back before it plays (the engine
    // does not tell when it has).
    QTest::qWait(300);
    engine_.play();
    playUntil(engine_, 0.7);
    const double level = levelOfLast();
    engine_.stop();
    return level;
}

// The buttons move the level in steps but never past the ceiling; the carer's level starts
// there, and a quiet song's levelling gain cannot push past it either.
void GstMediaEngineTest::neverLouderThanTheCeiling() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("sine.wav"));
    // Quiet enough that its measurement asks for some 9 dB more.
    writeSine(path, 6.0, 2000);
    engine_.setFileName(path);
    engine_.play();
    playUntil(engine_, 0.6);
    const double full = levelOfLast();
    QVERIFY2(full > kHeard, qPrintable(QString::number(full)));

    ProgramVolume volume(engine_);
    SoundSettings sound;
    sound.Volume = 40;
    sound.VolumeCeiling = 60;
    sound.LevelSongs = true;
    volume.setSettings(sound);
    const double ceilingDb = 20 * std::log10(percentFactor(60));  // -13.3 dB
    QList<double> heard;
    for (int press = 0; press < 4; ++press) {
        volume.raiseVolume();
        playOn(0.35);
        heard.append(decibels(levelOfLast(), full));
    }
    // From the ceiling to 30 %, which the song's gain lifts to some 9 dB under the ceiling.
    for (int press = 0; press < 3; ++press)
        volume.lowerVolume();
    playOn(0.35);
    const double lowered = decibels(levelOfLast(), full);
    engine_.stop();
    volume.setSettings(SoundSettings{});

    for (double db : heard)
        QVERIFY2(db < ceilingDb + 0.5, qPrintable(QStringLiteral("%1 dB").arg(db)));
    QVERIFY2(heard.last() > ceilingDb - 1.0, qPrintable(QStringLiteral("%1 dB").arg(heard.last())));
    QVERIFY2(lowered < ceilingDb - 6 && lowered > ceilingDb - 12,
             qPrintable(QStringLiteral("%1 dB").arg(lowered)));
}

// Tones 12 dB apart play within a decibel and a half of each other once levelled, measured or
// from their tags; the cache keeps the measurements for the next run.
void GstMediaEngineTest::levelledSongsComeOutAlike() {
    QTemporaryDir dir;
    const QString loud = dir.filePath(QStringLiteral("loud.wav"));
    const QString quiet = dir.filePath(QStringLiteral("quiet.wav"));
    writeSine(loud, 2.0, 16000);
    writeSine(quiet, 2.0, 4000);
    const QString tagged = fixture(QStringLiteral("replaygain-tone.flac"));
    const QString cache = dir.filePath(QStringLiteral("levels"));
    engine_.setLevelCacheFile(cache);

    const double loudAsIs = levelWhilePlaying(loud);
    const double quietAsIs = levelWhilePlaying(quiet);
    const double taggedAsIs = levelWhilePlaying(tagged);
    // Room above for the quiet one's gain.
    engine_.setStreamLevel(StreamLevel{50, 100, true});
    const double loudLevelled = levelWhilePlaying(loud);
    const double quietLevelled = levelWhilePlaying(quiet);
    engine_.setStreamLevel(StreamLevel{100, 100, true});
    const double taggedLevelled = levelWhilePlaying(tagged);
    engine_.setStreamLevel(StreamLevel{});
    engine_.setLevelCacheFile(QString());

    QVERIFY2(decibels(loudAsIs, quietAsIs) > 11, qPrintable(QString::number(loudAsIs)));
    const double apart = decibels(loudLevelled, quietLevelled);
    QVERIFY2(std::abs(apart) < 1.5, qPrintable(QStringLiteral("%1 dB apart").arg(apart)));
    // The tag, not a measurement: it says 20 dB down, where the tone measures about 9.
    const double tagDb = decibels(taggedLevelled, taggedAsIs);
    QVERIFY2(std::abs(tagDb + 20) < 1.0, qPrintable(QStringLiteral("%1 dB").arg(tagDb)));

    QFile kept(cache);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    const QByteArray lines = kept.readAll();
    QCOMPARE(lines.count('\n'), 2);
    QVERIFY(lines.contains(QFile::encodeName(loud)) && lines.contains(QFile::encodeName(quiet)));

    // The next run takes the cache's word for a file unchanged since: here a made-up -10 dB,
    // where a measurement would lift the tone (and be held at full).
    const QFileInfo info(quiet);
    writeFile(cache, QStringLiteral("-10.00\t%1\t%2\t%3\n")
                         .arg(info.size())
                         .arg(info.lastModified().toMSecsSinceEpoch())
                         .arg(info.absoluteFilePath())
                         .toUtf8());
    const auto levelInANewRun = [&] {
        GstMediaEngine next;
        next.setLevelCacheFile(cache);
        next.setStreamLevel(StreamLevel{100, 100, true});
        next.setFileName(quiet);
        // As in levelWhilePlaying: the time is the point.
        QTest::qWait(300);
        next.play();
        playUntil(next, 0.7);
        const double level = levelOfLast();
        next.stop();
        return decibels(level, quietAsIs);
    };
    const double fromCache = levelInANewRun();
    QVERIFY2(std::abs(fromCache + 10) < 1.0, qPrintable(QStringLiteral("%1 dB").arg(fromCache)));
    // A file changed since (same size, a new time) is measured again.
    {
        QFile file(quiet);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(60),
                                 QFileDevice::FileModificationTime));
    }
    const double remeasured = levelInANewRun();
    QVERIFY2(std::abs(remeasured) < 1.0, qPrintable(QStringLiteral("%1 dB").arg(remeasured)));
    QVERIFY(!fileBytes(cache).contains("-10.00"));
}

// `next`: a fixture, "missing", "not sound" (a text file named like a song), or "stopped" (the
// tone, dropped by a stop and a new load).
void GstMediaEngineTest::goesOnToTheNextFileWithoutAGap_data() {
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("next");
    QTest::addColumn<int>("handOvers");
    QTest::addColumn<double>("seconds");  // of sound; < 0: not asked
    QTest::newRow("two tones") << "tone.wav"
                               << "tone.wav" << 1 << 2.0;
    QTest::newRow("an mp3 after the tone") << "tone.wav"
                                           << "tone.mp3" << 1 << 2.0;
    // One tone cut in two and encoded: the encoder's delay and padding must not be heard.
    QTest::newRow("the two mp3 halves of one tone") << "tone-first-half.mp3"
                                                    << "tone-second-half.mp3" << 1 << 1.0;
    QTest::newRow("missing") << "tone.wav"
                             << "missing" << 0 << 1.0;
    // It fails as the tone prerolls, which ends the tone.
    QTest::newRow("not sound") << "tone.wav"
                               << "not sound" << 0 << -1.0;
    QTest::newRow("dropped by a stop") << "tone.wav"
                                       << "stopped" << 0 << 1.0;
}

void GstMediaEngineTest::goesOnToTheNextFileWithoutAGap() {
    QFETCH(QString, first);
    QFETCH(QString, next);
    QFETCH(int, handOvers);
    QFETCH(double, seconds);
    QTemporaryDir dir;
    QString nextPath = fixture(next == "stopped" ? QStringLiteral("tone.wav") : next);
    if (next == "missing")
        nextPath = dir.filePath(QStringLiteral("gone.wav"));
    if (next == "not sound") {
        nextPath = dir.filePath(QStringLiteral("notes.mp3"));
        QFile notes(nextPath);
        QVERIFY(notes.open(QIODevice::WriteOnly));
        notes.write(QByteArray(20000, 'x'));
    }
    const int handOversBefore = engine_.handOvers();
    engine_.setNextFileName(nextPath);
    engine_.setFileName(fixture(first));
    if (next == "stopped") {
        engine_.stop();
        engine_.setFileName(fixture(QStringLiteral("tone.wav")));
    }
    // What the case before left on its way would count as a sound before a silence; and a
    // play this late after the load is the engine's harder way (the short tone has run out).
    QTest::qWait(kSinkDrainMs);
    const qsizetype from = recorder_->position();
    engine_.play();
    QCOMPARE(engine_.playState(), kPlayStatePlaying);
    static_cast<void>(secondsWhilePlaying());
    QCOMPARE(engine_.playState(), kPlayStateStopped);
    QCOMPARE(engine_.lastError(), MediaError::None);
    QCOMPARE(engine_.handOvers() - handOversBefore, handOvers);
    QCOMPARE(engine_.fileName(), handOvers ? nextPath : fixture(first));
    waitUntilTheSinkIsQuiet();

    const qsizetype to = recorder_->position();
    constexpr float kLoud = 0.05f;  // the tones peak at 0.5
    const double heard = recorder_->loudSeconds(from, to, kLoud);
    QVERIFY2(seconds < 0 || std::abs(heard - seconds) < 0.1, qPrintable(QString::number(heard)));
    // A 440 Hz sine passes zero once in a sample or two at this rate; a gap is longer.
    const double quiet = recorder_->longestQuietSeconds(from, to, 0.01f);
    QVERIFY2(quiet < 0.001, qPrintable(QString::number(quiet)));
}

// What the player shows and what Skip, Replay and Previous act on come from the file that the
// engine names: around a hand-over it must name the file heard at the sink, which plays the
// end of the old file for a moment after the playbin has moved on to the new one.
void GstMediaEngineTest::theFileGoneOnToIsTheOneHeard_data() {
    QTest::addColumn<int>("step");      // from the entry the engine names: Skip +1, Replay 0, ...
    QTest::addColumn<int>("offsetMs");  // from the change heard at the sink
    QTest::addColumn<int>("hz");        // what must be heard after the action
    QTest::newRow("Skip before the change") << 1 << -100 << 880;
    QTest::newRow("Skip after the change") << 1 << 200 << 1100;
    QTest::newRow("Replay before the change") << 0 << -100 << 660;
    QTest::newRow("Replay after the change") << 0 << 200 << 880;
    QTest::newRow("Previous before the change") << -1 << -100 << 1100;
    QTest::newRow("Previous after the change") << -1 << 200 << 660;
}

void GstMediaEngineTest::theFileGoneOnToIsTheOneHeard() {
    QFETCH(int, step);
    QFETCH(int, offsetMs);
    QFETCH(int, hz);
    constexpr double kSeconds = 1.2;
    QTemporaryDir dir;
    QStringList songs;
    for (const int tone : {660, 880, 1100}) {
        songs.append(dir.filePath(QStringLiteral("%1.wav").arg(tone)));
        writeSine(songs.last(), kSeconds, 12000, tone);
    }
    // Even after a case that failed half way, the sink is quiet first.
    engine_.stop();
    QTest::qWait(kSinkDrainMs);
    const qsizetype from = recorder_->position();
    const int handOversBefore = engine_.handOvers();
    engine_.setNextFileName(songs[1]);
    engine_.setFileName(songs[0]);
    engine_.play();
    QVERIFY(QTest::qWaitFor([&] { return recorder_->secondsUntilLoud(from, 0.05f) >= 0; }, 3000));
    const qsizetype change =
        from + qsizetype((recorder_->secondsUntilLoud(from, 0.05f) + kSeconds + offsetMs / 1000.0) *
                         SinkRecorder::kRate);
    QVERIFY(QTest::qWaitFor([&] { return recorder_->position() >= change; }, 5000));
    const qsizetype at = recorder_->position();

    // The recorder follows the sink a little late: before the change, the old tone was heard.
    const bool gone = engine_.handOvers() != handOversBefore;
    QCOMPARE(gone, offsetMs > 0);
    QCOMPARE(engine_.fileName(), songs[gone ? 1 : 0]);
    const double position = engine_.position();
    QVERIFY2(gone ? position < 0.5 : position > kSeconds - 0.5,
             qPrintable(QString::number(position)));

    // The action, as the play session takes it: from the entry named, stopped, then loaded.
    const int named = gone ? 1 : 0;
    engine_.stop();
    engine_.setFileName(songs[(named + step + 3) % 3]);
    engine_.play();
    QTest::qWait(600);
    const double heard =
        recorder_->frequency(at + SinkRecorder::kRate / 4, at + SinkRecorder::kRate / 2);
    engine_.stop();
    QVERIFY2(std::abs(heard - hz) < hz * 0.05, qPrintable(QStringLiteral("%1 Hz").arg(heard)));
}

void GstMediaEngineTest::badFilesNeverPlay_data() {
    QTest::addColumn<QByteArray>("content");  // null: no file at all
    QTest::newRow("missing") << QByteArray();
    QTest::newRow("empty") << QByteArray("");
    QByteArray noise(64 * 1024, Qt::Uninitialized);
    QRandomGenerator random(7);
    for (char& byte : noise)
        byte = char(random.bounded(256));
    QTest::newRow("random bytes") << noise;
}

void GstMediaEngineTest::badFilesNeverPlay() {
    QFETCH(QByteArray, content);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("song.mp3"));
    if (!content.isNull()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    engine_.setFileName(path);
    QCOMPARE(engine_.lastError(), MediaError::FileUnplayable);
    engine_.play();
    QCOMPARE(engine_.playState(), kPlayStateStopped);
    // A real wait: nothing may start it a moment later.
    QTest::qWait(200);
    QCOMPARE(engine_.playState(), kPlayStateStopped);
    QCOMPARE(engine_.lastError(), MediaError::FileUnplayable);
}

void GstMediaEngineTest::pathWithUriCharactersPlays() {
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("my #1 songs")));
    const QString path = dir.filePath(QStringLiteral("my #1 songs/Ça va? 100% über.wav"));
    QVERIFY(QFile::copy(fixture(QStringLiteral("tone.wav")), path));
    engine_.setFileName(path);
    QCOMPARE(engine_.lastError(), MediaError::None);
    QCOMPARE(engine_.fileName(), path);
    verifyPlaysToTheEnd(0.8, 3.0);
}

void GstMediaEngineTest::missingPlatformPartsNeitherHangNorCrash_data() {
    QTest::addColumn<bool>("withoutServer");
    QTest::addColumn<bool>("plays");
    // The fallback output keeps real time, so the state still follows the file.
    QTest::newRow("no sound server") << true << true;
    QTest::newRow("no GStreamer plugins") << false << false;
}

void GstMediaEngineTest::missingPlatformPartsNeitherHangNorCrash() {
    QFETCH(bool, withoutServer);
    QFETCH(bool, plays);

    if (inChildCase()) {
        GstMediaEngine engine;
        engine.setFileName(fixture(QStringLiteral("tone.wav")));
        QCOMPARE(engine.lastError(), plays ? MediaError::None : MediaError::EngineBroken);
        engine.play();
        QCOMPARE(engine.playState(), plays ? kPlayStatePlaying : kPlayStateStopped);
        QVERIFY(QTest::qWaitFor([&] { return engine.playState() == kPlayStateStopped; },
                                kEndsWithinMs));
        engine.stop();
        return;
    }

    // GStreamer finds its parts once per process, so the case runs in a copy of this program
    // started without them.
    QTemporaryDir empty;
    QVERIFY(empty.isValid());
    QProcessEnvironment environment = childCaseEnvironment();
    if (withoutServer) {
        removeSoundServer(environment, empty.path());
    } else {
        environment.insert(QStringLiteral("GST_PLUGIN_SYSTEM_PATH_1_0"), empty.path());
        environment.insert(QStringLiteral("GST_PLUGIN_PATH_1_0"), empty.path());
        // A registry of its own, so that the empty one never replaces the real cache.
        environment.insert(QStringLiteral("GST_REGISTRY_1_0"), empty.filePath("registry.bin"));
    }
    runChildCase(environment, "the media engine hung");
}

QTEST_GUILESS_MAIN(GstMediaEngineTest)
#include "gst_media_engine.moc"
