#pragma once

#include <QStringList>

#include "media/CdDevice.h"

namespace vellaro::test {

// A CD drive that plays nothing: the test puts a disc in (or none), and ends tracks itself.
class FakeCdDevice final : public CdDevice {
  public:
    // A disc of `audioTracks` audio tracks from track 1, then `dataTracks` data tracks.
    static CdDisc makeDisc(int audioTracks, int dataTracks = 0);

    bool open() override;
    void close() override;
    std::optional<CdDisc> disc() override;
    bool play(int first, int last) override;
    void pause() override;
    void resume() override;
    void stop() override;
    int currentTrack() const override { return track_; }
    CdPlayState state() const override { return state_; }

    // Ends the playing track as if it had reached its end: the next audio track of the range
    // plays, or after the last one the play stops.
    void finishTrack();

    bool hasDrive = true;
    std::optional<CdDisc> inDrive;  // the disc in the drive; none when it is empty
    bool refusePlay = false;        // an unreadable disc
    QStringList calls;              // "open", "close", "play 2 5", "pause", "resume", "stop"

  private:
    bool open_ = false;
    int track_ = 0;
    int last_ = 0;
    CdPlayState state_ = CdPlayState::Stopped;
};

}  // namespace vellaro::test
