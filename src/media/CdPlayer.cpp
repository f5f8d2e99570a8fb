#include "media/CdPlayer.h"

#include "media/CdAudio.h"

namespace vellaro {

namespace {
// A track change or a missing disc shows this soon; oftener would only keep the drive busy.
constexpr double kDiscReadSeconds = 0.25;
}  // namespace

bool CdPlayer::open() {
    QString reply;
    if (cd_.send(QStringLiteral("open cdaudio")) != kCdOk ||
        cd_.send(QStringLiteral("status cdaudio number of tracks"), &reply) != kCdOk)
        return false;
    count_ = cdReplyNumber(reply);
    audio_.clear();
    for (int track = 1; track <= count_; ++track) {
        if (cd_.send(QStringLiteral("status cdaudio type track %1").arg(track), &reply) == kCdOk &&
            reply == QLatin1String("audio"))
            audio_.append(track);
    }
    cd_.send(QStringLiteral("set cdaudio time format tmsf"));
    return !audio_.isEmpty();
}

bool CdPlayer::playFrom(int track) {
    readDue_ = true;
    return cd_.send(cdPlayCommand(track, count_)) == kCdOk;
}

void CdPlayer::stop() {
    cd_.send(QStringLiteral("stop cdaudio"));
}

void CdPlayer::stopAndClose() {
    stop();
    cd_.send(QStringLiteral("close cdaudio"));
}

bool CdPlayer::hasAudioDisc() {
    cd_.send(QStringLiteral("close cdaudio"));
    cd_.send(QStringLiteral("open cdaudio"));
    // Only an audio disc answers this one.
    const bool audio = cd_.send(QStringLiteral("status cdaudio position track 1")) == kCdOk;
    cd_.send(QStringLiteral("close cdaudio"));
    return audio;
}

QString CdPlayer::trackCountText() {
    QString tracks;
    cd_.send(QStringLiteral("open cdaudio"));
    cd_.send(QStringLiteral("status cdaudio number of tracks"), &tracks);
    cd_.send(QStringLiteral("close cdaudio"));
    return tracks;
}

void CdPlayer::playStep(CdStep step) {
    QString reply;
    stop();
    cd_.send(QStringLiteral("status cdaudio current track"), &reply);
    const int track = cdReplyNumber(reply);
    cd_.send(QStringLiteral("open cdaudio"));
    cd_.send(QStringLiteral("set cdaudio time format tmsf"));
    cd_.send(cdPlayCommand(cdStepTarget(step, track, audio_), count_));
}

QString CdPlayer::mode() {
    QString reply;
    return cd_.send(QStringLiteral("status cdaudio mode"), &reply) == kCdOk ? reply : QString();
}

CdPlayer::Status CdPlayer::check(double now) {
    const QString state = mode();
    if (state.isEmpty())
        return {Drive::Closed, track_};
    const bool stopped = state == QLatin1String("stopped");
    if (!stopped && !readDue_ && now - lastRead_ < kDiscReadSeconds)
        return {Drive::Playing, track_};
    readDue_ = false;
    lastRead_ = now;
    QString reply;
    if (cd_.send(QStringLiteral("status cdaudio current track"), &reply) != kCdOk)
        return {Drive::Removed, track_};
    track_ = cdReplyNumber(reply);
    return {stopped ? Drive::Ended : Drive::Playing, track_};
}

bool CdPlayer::playing() {
    return mode() == QLatin1String("playing");
}

bool CdPlayer::paused() {
    return mode() == QLatin1String("paused");
}

void CdPlayer::pause() {
    cd_.send(QStringLiteral("pause cdaudio"));
}

void CdPlayer::play() {
    cd_.send(QStringLiteral("resume cdaudio"));
}

}  // namespace vellaro
