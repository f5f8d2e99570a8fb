#include <QTest>
#include <memory>

#include "FakeCdDevice.h"
#include "media/CdAudio.h"

using namespace vellaro;
using vellaro::test::FakeCdDevice;

Q_DECLARE_METATYPE(std::optional<vellaro::CdDisc>)

namespace {

std::optional<CdDisc> audioDisc(int tracks, int dataTracks = 0) {
    return FakeCdDevice::makeDisc(tracks, dataTracks);
}

// A data track first, then audio, as on old mixed-mode discs.
std::optional<CdDisc> mixedModeDisc() {
    CdDisc disc;
    disc.audio = {false, true, true};
    return disc;
}

}  // namespace

class LogicCdAudio : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void init();
    void presence_data();
    void presence();
    void presenceFollowsTheDrive();
    void trackCount_data();
    void trackCount();
    void trackTypes_data();
    void trackTypes();
    void play_data();
    void play();
    void currentTrackFollowsThePlay();
    void pauseResumeStop();
    void closedDeviceRefusesAllButOpenAndClose();
    void unknownCommandsTouchNothing();

  private:
    int send(const QString& command) { return cd_->send(command, &reply_); }

    FakeCdDevice device_;
    std::unique_ptr<CdAudio> cd_;
    QString reply_;
};

void LogicCdAudio::init() {
    device_ = FakeCdDevice();
    cd_ = std::make_unique<CdAudio>(device_);
}

void LogicCdAudio::presence_data() {
    QTest::addColumn<bool>("drive");
    QTest::addColumn<std::optional<CdDisc>>("disc");
    QTest::addColumn<int>("openResult");
    QTest::addColumn<int>("positionResult");
    QTest::newRow("no drive") << false << audioDisc(3) << int(kCdNoDrive) << int(kCdNotOpen);
    QTest::newRow("empty drive") << true << std::optional<CdDisc>() << int(kCdOk)
                                 << int(kCdNoAudioDisc);
    QTest::newRow("data disc") << true << audioDisc(0, 1) << int(kCdOk) << int(kCdNoAudioDisc);
    QTest::newRow("audio disc") << true << audioDisc(3) << int(kCdOk) << int(kCdOk);
    QTest::newRow("enhanced disc") << true << audioDisc(2, 1) << int(kCdOk) << int(kCdOk);
    // Its track 1 holds data, yet the disc is an audio CD.
    QTest::newRow("mixed-mode disc") << true << mixedModeDisc() << int(kCdOk) << int(kCdOk);
}

void LogicCdAudio::presence() {
    QFETCH(bool, drive);
    QFETCH(std::optional<CdDisc>, disc);
    QFETCH(int, openResult);
    QFETCH(int, positionResult);
    device_.hasDrive = drive;
    device_.inDrive = disc;
    // The picker's sequence.
    QCOMPARE(send(QStringLiteral("close cdaudio")), int(kCdOk));
    QCOMPARE(send(QStringLiteral("open cdaudio")), openResult);
    QCOMPARE(send(QStringLiteral("status cdaudio position track 1")), positionResult);
    QCOMPARE(reply_, positionResult == kCdOk ? QStringLiteral("01:00:00:00") : QString());
    QCOMPARE(send(QStringLiteral("close cdaudio")), int(kCdOk));
    QCOMPARE(send(QStringLiteral("status cdaudio position track 1")), int(kCdNotOpen));
}

void LogicCdAudio::presenceFollowsTheDrive() {
    QCOMPARE(send(QStringLiteral("open cdaudio")), int(kCdOk));
    QCOMPARE(send(QStringLiteral("status cdaudio position track 1")), int(kCdNoAudioDisc));
    device_.inDrive = audioDisc(2);
    QCOMPARE(send(QStringLiteral("status cdaudio position track 1")), int(kCdOk));
    QCOMPARE(send(QStringLiteral("status cdaudio position track 2")), int(kCdOk));
    QCOMPARE(reply_, QStringLiteral("02:00:00:00"));
    QCOMPARE(send(QStringLiteral("status cdaudio position track 3")), int(kCdNoSuchTrack));
    device_.inDrive.reset();
    QCOMPARE(send(QStringLiteral("status cdaudio position track 1")), int(kCdNoAudioDisc));
}

void LogicCdAudio::trackCount_data() {
    QTest::addColumn<std::optional<CdDisc>>("disc");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("reply");
    QTest::newRow("one track") << audioDisc(1) << int(kCdOk) << "1";
    QTest::newRow("twelve tracks") << audioDisc(12) << int(kCdOk) << "12";
    // The data track at the end is not offered.
    QTest::newRow("enhanced disc") << audioDisc(2, 1) << int(kCdOk) << "2";
    // Counted up to the last audio track, which is track 3.
    QTest::newRow("mixed-mode disc") << mixedModeDisc() << int(kCdOk) << "3";
    QTest::newRow("data disc") << audioDisc(0, 1) << int(kCdNoAudioDisc) << "";
    QTest::newRow("no disc") << std::optional<CdDisc>() << int(kCdNoAudioDisc) << "";
}

void LogicCdAudio::trackCount() {
    QFETCH(std::optional<CdDisc>, disc);
    QFETCH(int, result);
    QFETCH(QString, reply);
    device_.inDrive = disc;
    send(QStringLiteral("open cdaudio"));
    QCOMPARE(send(QStringLiteral("status cdaudio number of tracks")), result);
    QCOMPARE(reply_, reply);
    // What the picker shows.
    if (result == kCdOk)
        QCOMPARE(cdReplyNumber(reply_), reply.toInt());
}

void LogicCdAudio::trackTypes_data() {
    QTest::addColumn<std::optional<CdDisc>>("disc");
    // The reply for each track from 1 to one past the last, or the error's code.
    QTest::addColumn<QStringList>("types");
    const QString noSuchTrack = QString::number(kCdNoSuchTrack);
    const QString noAudio = QString::number(kCdNoAudioDisc);
    QTest::newRow("enhanced disc")
        << audioDisc(2, 1) << QStringList{"audio", "audio", "other", noSuchTrack};
    QTest::newRow("mixed-mode disc")
        << mixedModeDisc() << QStringList{"other", "audio", "audio", noSuchTrack};
    QTest::newRow("data disc") << audioDisc(0, 1) << QStringList{noAudio, noAudio};
    QTest::newRow("no disc") << std::optional<CdDisc>() << QStringList{noAudio};
}

void LogicCdAudio::trackTypes() {
    QFETCH(std::optional<CdDisc>, disc);
    QFETCH(QStringList, types);
    device_.inDrive = disc;
    send(QStringLiteral("open cdaudio"));
    QStringList replies;
    for (qsizetype track = 1; track <= types.size(); ++track) {
        const int result = send(QStringLiteral("status cdaudio type track %1").arg(track));
        replies.append(result == kCdOk ? reply_ : QString::number(result));
    }
    QCOMPARE(replies, types);
    QCOMPARE(send(QStringLiteral("status cdaudio type track")), int(kCdBadNumber));
}

void LogicCdAudio::play_data() {
    QTest::addColumn<std::optional<CdDisc>>("disc");
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("played");  // what the drive was told; empty when nothing
    const auto three = audioDisc(3);
    QTest::newRow("from the first") << three << "play cdaudio from 1" << int(kCdOk) << "play 1 3";
    QTest::newRow("from to") << three << "play cdaudio from 2 to 3" << int(kCdOk) << "play 2 3";
    QTest::newRow("one track") << three << "play cdaudio from 2 to 2" << int(kCdOk) << "play 2 2";
    QTest::newRow("the last") << three << "play cdaudio from 3" << int(kCdOk) << "play 3 3";
    QTest::newRow("past the last") << three << "play cdaudio from 4" << int(kCdNoSuchTrack) << "";
    QTest::newRow("to past the last")
        << three << "play cdaudio from 1 to 4" << int(kCdNoSuchTrack) << "";
    QTest::newRow("track 0") << three << "play cdaudio from 0" << int(kCdNoSuchTrack) << "";
    QTest::newRow("to 0") << three << "play cdaudio from 1 to 0" << int(kCdNoSuchTrack) << "";
    QTest::newRow("backwards") << three << "play cdaudio from 3 to 2" << int(kCdNoSuchTrack) << "";
    QTest::newRow("malformed") << three << "play cdaudio from x" << int(kCdBadNumber) << "";
    QTest::newRow("huge") << three << "play cdaudio from 999999999" << int(kCdNoSuchTrack) << "";
    const auto enhanced = audioDisc(2, 1);
    QTest::newRow("the data track")
        << enhanced << "play cdaudio from 3" << int(kCdNoSuchTrack) << "";
    QTest::newRow("range ending in data")
        << enhanced << "play cdaudio from 1 to 3" << int(kCdOk) << "play 1 2";
    QTest::newRow("range starting in data")
        << mixedModeDisc() << "play cdaudio from 1" << int(kCdOk) << "play 2 3";
    QTest::newRow("only data in range")
        << mixedModeDisc() << "play cdaudio from 1 to 1" << int(kCdNoSuchTrack) << "";
    QTest::newRow("no disc") << std::optional<CdDisc>() << "play cdaudio from 1"
                             << int(kCdNoAudioDisc) << "";
}

void LogicCdAudio::play() {
    QFETCH(std::optional<CdDisc>, disc);
    QFETCH(QString, command);
    QFETCH(int, result);
    QFETCH(QString, played);
    device_.inDrive = disc;
    send(QStringLiteral("open cdaudio"));
    device_.calls.clear();
    QCOMPARE(send(command), result);
    QCOMPARE(device_.calls, played.isEmpty() ? QStringList() : QStringList{played});
    QCOMPARE(device_.state(), result == kCdOk ? CdPlayState::Playing : CdPlayState::Stopped);
}

void LogicCdAudio::currentTrackFollowsThePlay() {
    device_.inDrive = mixedModeDisc();
    send(QStringLiteral("open cdaudio"));
    // Before any play the head stands at the first audio track.
    QCOMPARE(send(QStringLiteral("status cdaudio current track")), int(kCdOk));
    QCOMPARE(reply_, QStringLiteral("2"));

    device_.inDrive = audioDisc(3);
    QCOMPARE(send(QStringLiteral("status cdaudio current track")), int(kCdOk));
    QCOMPARE(reply_, QStringLiteral("1"));
    QCOMPARE(send(QStringLiteral("play cdaudio from 2 to 3")), int(kCdOk));
    send(QStringLiteral("status cdaudio current track"));
    QCOMPARE(reply_, QStringLiteral("2"));
    device_.finishTrack();
    send(QStringLiteral("status cdaudio current track"));
    QCOMPARE(reply_, QStringLiteral("3"));
    device_.finishTrack();
    QCOMPARE(device_.state(), CdPlayState::Stopped);
    send(QStringLiteral("status cdaudio current track"));
    QCOMPARE(reply_, QStringLiteral("3"));

    // The transport stops, then asks where it was.
    send(QStringLiteral("play cdaudio from 2"));
    send(QStringLiteral("stop cdaudio"));
    QCOMPARE(send(QStringLiteral("status cdaudio current track")), int(kCdOk));
    QCOMPARE(cdReplyNumber(reply_), 2);

    send(QStringLiteral("close cdaudio"));
    QCOMPARE(send(QStringLiteral("status cdaudio current track")), int(kCdNotOpen));
    send(QStringLiteral("open cdaudio"));
    send(QStringLiteral("status cdaudio current track"));
    QCOMPARE(reply_, QStringLiteral("1"));
}

void LogicCdAudio::pauseResumeStop() {
    device_.inDrive = audioDisc(3);
    send(QStringLiteral("open cdaudio"));
    auto mode = [this] {
        return send(QStringLiteral("status cdaudio mode")) == kCdOk ? reply_ : QStringLiteral("-");
    };
    QCOMPARE(mode(), QStringLiteral("stopped"));
    QCOMPARE(send(QStringLiteral("set cdaudio time format tmsf")), int(kCdOk));
    send(QStringLiteral("play cdaudio from 1"));
    QCOMPARE(mode(), QStringLiteral("playing"));
    QCOMPARE(send(QStringLiteral("pause cdaudio")), int(kCdOk));
    QCOMPARE(device_.state(), CdPlayState::Paused);
    QCOMPARE(mode(), QStringLiteral("paused"));
    QCOMPARE(send(QStringLiteral("resume cdaudio")), int(kCdOk));
    QCOMPARE(device_.state(), CdPlayState::Playing);
    QCOMPARE(send(QStringLiteral("stop cdaudio")), int(kCdOk));
    QCOMPARE(device_.state(), CdPlayState::Stopped);
    QCOMPARE(mode(), QStringLiteral("stopped"));
    // The play state needs no disc: the drive is not read for it.
    device_.inDrive.reset();
    QCOMPARE(mode(), QStringLiteral("stopped"));
    device_.inDrive = audioDisc(3);
    // Harmless when idle, as the quit and picker paths send them whatever the state.
    QCOMPARE(send(QStringLiteral("stop cdaudio")), int(kCdOk));
    QCOMPARE(send(QStringLiteral("resume cdaudio")), int(kCdOk));
    QCOMPARE(device_.state(), CdPlayState::Stopped);

    send(QStringLiteral("play cdaudio from 2"));
    QCOMPARE(send(QStringLiteral("close cdaudio")), int(kCdOk));
    QCOMPARE(device_.state(), CdPlayState::Stopped);
    QCOMPARE(device_.calls.last(), QStringLiteral("close"));
}

void LogicCdAudio::closedDeviceRefusesAllButOpenAndClose() {
    device_.inDrive = audioDisc(3);
    for (const char* command :
         {"stop cdaudio", "pause cdaudio", "resume cdaudio", "status cdaudio position track 1",
          "status cdaudio number of tracks", "status cdaudio current track", "status cdaudio mode",
          "set cdaudio time format tmsf", "play cdaudio from 1"}) {
        reply_ = QStringLiteral("old");
        QCOMPARE(send(QString::fromLatin1(command)), int(kCdNotOpen));
        QCOMPARE(reply_, QString());
    }
    QCOMPARE(device_.calls, QStringList());
    // Closing a closed device is harmless and leaves the drive alone.
    QCOMPARE(send(QStringLiteral("close cdaudio")), int(kCdOk));
    QCOMPARE(device_.calls, QStringList());
    // Opening twice keeps it open; the transport reopens before each play.
    QCOMPARE(send(QStringLiteral("open cdaudio")), int(kCdOk));
    QCOMPARE(send(QStringLiteral("open cdaudio")), int(kCdOk));
    QCOMPARE(device_.calls, QStringList{QStringLiteral("open")});
}

void LogicCdAudio::unknownCommandsTouchNothing() {
    device_.inDrive = audioDisc(3);
    send(QStringLiteral("open cdaudio"));
    device_.calls.clear();
    for (const char* command :
         {"eject cdaudio", "play cdaudio", "status cdaudio media present", "", "\x01"}) {
        reply_ = QStringLiteral("old");
        QCOMPARE(send(QString::fromLatin1(command)), int(kCdUnknownCommand));
        QCOMPARE(reply_, QString());
    }
    QCOMPARE(device_.calls, QStringList());
    // The reply may be left out.
    QCOMPARE(cd_->send(QStringLiteral("status cdaudio number of tracks")), int(kCdOk));
    QCOMPARE(cd_->send(QStringLiteral("nonsense")), int(kCdUnknownCommand));
}

QTEST_APPLESS_MAIN(LogicCdAudio)
#include "logic_cd_audio.moc"
