#include "FakeCdDevice.h"

namespace vellaro::test {

CdDisc FakeCdDevice::makeDisc(int audioTracks, int dataTracks) {
    CdDisc disc;
    for (int i = 0; i < audioTracks + dataTracks; ++i)
        disc.audio.append(i < audioTracks);
    return disc;
}

bool FakeCdDevice::open() {
    calls.append(QStringLiteral("open"));
    open_ = hasDrive;
    return open_;
}

void FakeCdDevice::close() {
    calls.append(QStringLiteral("close"));
    open_ = false;
    state_ = CdPlayState::Stopped;
    track_ = 0;
}

std::optional<CdDisc> FakeCdDevice::disc() {
    return open_ ? inDrive : std::nullopt;
}

bool FakeCdDevice::play(int first, int last) {
    calls.append(QStringLiteral("play %1 %2").arg(first).arg(last));
    if (!open_ || !inDrive || refusePlay)
        return false;
    track_ = first;
    last_ = last;
    state_ = CdPlayState::Playing;
    return true;
}

void FakeCdDevice::pause() {
    calls.append(QStringLiteral("pause"));
    if (state_ == CdPlayState::Playing)
        state_ = CdPlayState::Paused;
}

void FakeCdDevice::resume() {
    calls.append(QStringLiteral("resume"));
    if (state_ == CdPlayState::Paused)
        state_ = CdPlayState::Playing;
}

void FakeCdDevice::stop() {
    calls.append(QStringLiteral("stop"));
    state_ = CdPlayState::Stopped;
}

void FakeCdDevice::finishTrack() {
    if (state_ != CdPlayState::Playing)
        return;
    const int next = inDrive ? inDrive->audioFrom(track_ + 1) : 0;
    if (next == 0 || next > last_) {
        state_ = CdPlayState::Stopped;
        return;
    }
    track_ = next;
}

}  // namespace vellaro::test
