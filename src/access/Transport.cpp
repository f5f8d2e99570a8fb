#include "access/Transport.h"

#include "access/ProgramVolume.h"
#include "base/RunState.h"
#include "media/CdPlayer.h"
#include "media/MediaEngine.h"
#include "media/MediaPlayerControl.h"
#include "platform/PollLoop.h"
#include "sessionlog/SessionRecorder.h"
#include "settings/Settings.h"
#include "skins/PictureFiles.h"
#include "skins/PlayerScreen.h"

namespace vellaro {

qint16 replaySongIndex(qint16 songIndex, qint16 songCount) {
    const qint16 index = static_cast<qint16>(songIndex - 1);
    return index < 1 ? songCount : index;
}

qint16 previousSongIndex(qint16 songIndex, qint16 songCount) {
    const qint16 index = static_cast<qint16>(songIndex - 2);
    if (index == 0)
        return songCount;
    if (index == -1)
        return static_cast<qint16>(songCount - 1);
    return index;
}

bool Transport::cdMode() const {
    return state_.CdMode;
}

void Transport::playCdStep(CdStep step) {
    cd_.playStep(step);
    clearSwitches();
}

void Transport::clearSwitches() {
    state_.SwitchSelect = false;
    state_.SwitchTab = false;
}

// Stopping ends the loop's wait for the entry; the layout brings back the song arrangement in
// case a movie was showing.
void Transport::stopEntry() {
    MediaPlayerControl& mp = media_;
    mp.stop();
    player_.hideMovie();
    player_.layOutPlayer();
}

void Transport::skipSong() {
    if (cdMode())
        return playCdStep(CdStep::Skip);
    stopEntry();
    loop_.yield();
    clearSwitches();
}

void Transport::replaySong() {
    if (cdMode())
        return playCdStep(CdStep::Replay);
    stopEntry();
    RunState& s = state_;
    s.SongIndex = replaySongIndex(s.SongIndex, s.songCount());
    clearSwitches();
}

void Transport::previousSong() {
    if (cdMode())
        return playCdStep(CdStep::Previous);
    stopEntry();
    RunState& s = state_;
    s.SongIndex = previousSongIndex(s.SongIndex, s.songCount());
    clearSwitches();
}

void Transport::pauseSong() {
    PlayerScreen& player = player_;
    MediaPlayerControl& mp = media_;
    if (cdMode())
        cd_.pause();
    else if (mp.playState() == kPlayStatePlaying)
        mp.pause();

    player.showPauseBanner();

    RunState& s = state_;
    clearSwitches();
    // No time limit: only a press or the resume picture ends the pause.
    while (!s.SwitchSelect && !s.SwitchTab)
        loop_.waitForEvent();
    log_.chose(QStringLiteral("pause"), QStringLiteral("Play"));

    player.hidePauseBanner();
    clearSwitches();
    if (cdMode())
        cd_.play();
    else if (mp.playState() == kPlayStatePaused)
        mp.play();
}

void Transport::changeSkin() {
    const MediaPlayerControl& mp = media_;
    // The media control shows only for a movie, which covers the skin.
    if (!mp.isVisibleTo(mp.parentWidget())) {
        Settings& settings = settings_;
        settings.setSkin(static_cast<qint16>(options_.Skin % kSkinCount + 1));
        settings.saveOptions();
    }
    clearSwitches();
}

void Transport::raiseVolume() {
    volume_.raiseVolume();
    clearSwitches();
}

void Transport::lowerVolume() {
    volume_.lowerVolume();
    clearSwitches();
}

}  // namespace vellaro
