#pragma once

#include <QString>

#include "media/CdTracks.h"
#include "media/PlayHold.h"

namespace vellaro {

class CdAudio;

// The music CD as the program drives it, through the cdaudio commands alone: it opens the
// device, keeps the disc's number of tracks for the session, plays and follows the tracks. The
// picker asks it what disc there is; the transport and the exit question hold and step it.
class CdPlayer final : public PlayHold {
  public:
    explicit CdPlayer(CdAudio& cd) : cd_(cd) {}

    // Opens the device and reads the number of tracks and which are audio; false when no audio
    // disc answers.
    bool open();
    // Plays from `track` to the last track; false when the disc did not start.
    bool playFrom(int track);
    void stop();
    void stopAndClose();
    // Whether an audio disc answers; the device is closed again afterwards.
    bool hasAudioDisc();
    // The disc's number of tracks as the device words it, empty when no disc answers; the
    // device is closed again afterwards.
    QString trackCountText();
    // Starts the disc again from the track that `step` leads to from the current one, with the
    // number of tracks of the last open.
    void playStep(CdStep step);
    // The disc's number of tracks since the last open; 0 before.
    int trackCount() const { return count_; }
    // Its audio tracks, since the last open.
    const CdAudioTracks& audioTracks() const { return audio_; }

    enum class Drive {
        Playing,  // playing or paused
        Ended,    // stopped by itself: the last track ended, or the drive gave up
        Removed,  // no audio disc answers any more
        Closed,   // the device was closed under the session (the picker took over)
    };
    struct Status {
        Drive drive;
        int track;  // the current track, as last read
    };
    // Where the disc stands. The play state is asked at every call; the disc, whose reading
    // costs the drive a table-of-contents read, only every so often and when the play stops.
    Status check(double now);

    bool playing() override;
    bool paused() override;
    void pause() override;
    void play() override;

  private:
    QString mode();

    CdAudio& cd_;
    int count_ = 0;
    CdAudioTracks audio_;
    int track_ = 0;
    double lastRead_ = 0;
    bool readDue_ = true;
};

}  // namespace vellaro
