#pragma once

#include <QString>
#include <memory>

#include "media/CdDevice.h"

namespace vellaro {

// The CD drive through libcdio, which finds the drive and reads the table of contents, and
// GStreamer's libcdio reader, which plays the tracks digitally: current drives have no
// analogue output to the sound card. The play state comes from the calls made and from the
// pipeline's bus, which Qt's event loop dispatches.
class CdioCdDevice final : public CdDevice {
  public:
    // Without an image: the system's default drive, looked up at each open. With one (a .cue
    // sheet): that image stands for the disc in a drive, for tests on machines without one.
    explicit CdioCdDevice(const QString& image = {});
    ~CdioCdDevice() override;
    CdioCdDevice(const CdioCdDevice&) = delete;
    CdioCdDevice& operator=(const CdioCdDevice&) = delete;

    // The system's default CD drive; empty when there is none.
    static QString defaultDrive();

    bool open() override;
    void close() override;
    std::optional<CdDisc> disc() override;
    bool play(int first, int last) override;
    void pause() override;
    void resume() override;
    void stop() override;
    int currentTrack() const override { return track_; }
    CdPlayState state() const override { return state_; }

  private:
    struct Player;  // keeps GStreamer's types out of this header
    void onTrackEnd();
    void onFailure();

    Player& player();
    std::unique_ptr<Player> player_;
    QString image_;
    QString source_;  // the drive or image in use; empty when not open
    CdDisc playing_;  // the disc as it was when the play started
    int track_ = 0;
    int last_ = 0;
    CdPlayState state_ = CdPlayState::Stopped;
};

}  // namespace vellaro
