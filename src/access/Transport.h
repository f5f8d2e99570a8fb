#pragma once

#include <QtGlobal>

#include "access/LoopContext.h"
#include "media/CdTracks.h"

namespace vellaro {

class CdPlayer;
class PlayerScreen;
class ProgramVolume;
class PollLoop;
class SessionRecorder;
class Settings;
struct Options;
struct RunState;

// Where Replay and Previous leave SongIndex, so that the play loop's step to the next position
// (one on, 1 after the last) lands on the wanted song.
// Replay: one back, the last position below 1, so song 1 comes round again.
qint16 replaySongIndex(qint16 songIndex, qint16 songCount);
// Previous: two back; 0 becomes the last position and -1 the one before it, so song 1 is
// followed by the last song and song 2 by song 1.
qint16 previousSongIndex(qint16 songIndex, qint16 songCount);

// The transport actions of the player's buttons: pause, skip, replay, previous, change skin,
// and the volume buttons.
// Skip, Replay and Previous only stop the entry; the play loop then moves on from SongIndex.
// For the music CD they start the wanted track themselves, and pause holds the disc.
class Transport {
  public:
    Transport(const LoopContext& context, PlayerScreen& player, CdPlayer& cd, Settings& settings,
              ProgramVolume& volume)
        : loop_(context.loop),
          state_(context.state),
          options_(context.options),
          player_(player),
          cd_(cd),
          settings_(settings),
          log_(context.log),
          media_(context.media),
          volume_(volume) {}

    // Shows the pause screen until a switch press or a click on the resume picture.
    void pauseSong();
    void skipSong();
    void replaySong();
    void previousSong();
    // The next skin, saved at once; nothing changes while a movie shows.
    void changeSkin();
    // One step up or down; the entry plays on.
    void raiseVolume();
    void lowerVolume();

  private:
    bool cdMode() const;
    // Restarts the disc from the track that `step` leads to from the current one.
    void playCdStep(CdStep step);
    void stopEntry();
    void clearSwitches();

    PollLoop& loop_;
    RunState& state_;
    const Options& options_;
    PlayerScreen& player_;
    CdPlayer& cd_;
    Settings& settings_;
    SessionRecorder& log_;
    MediaPlayerControl& media_;
    ProgramVolume& volume_;
};

}  // namespace vellaro
