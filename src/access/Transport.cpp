#include "access/Transport.h"

#include "app/Vellaro.h"
#include "playback/CdPlayer.h"
#include "playback/MediaEngine.h"
#include "playback/MediaPlayerControl.h"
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
    return window_.state().CdMode == 1;
}

void Transport::playCdStep(CdStep step) {
    window_.cdPlayer().playStep(step);
    clearSwitches();
}

void Transport::clearSwitches() {
    window_.state().SwitchSelect = 0;
    window_.state().SwitchTab = 0;
}

// Stopping ends the loop's wait for the entry; the layout brings back the song arrangement in
// case a movie was showing.
void Transport::stopEntry() {
    MediaPlayerControl& mp = *window_.player().MP1;
    mp.Stop();
    window_.player().HideMovie();
    window_.player().LayOutPlayer();
}

void Transport::SkipSong() {
    if (cdMode())
        return playCdStep(CdStep::Skip);
    stopEntry();
    window_.Yield();
    clearSwitches();
}

void Transport::ReplaySong() {
    if (cdMode())
        return playCdStep(CdStep::Replay);
    stopEntry();
    RunState& s = window_.state();
    s.SongIndex = replaySongIndex(s.SongIndex, s.SongCount());
    clearSwitches();
}

void Transport::PreviousSong() {
    if (cdMode())
        return playCdStep(CdStep::Previous);
    stopEntry();
    RunState& s = window_.state();
    s.SongIndex = previousSongIndex(s.SongIndex, s.SongCount());
    clearSwitches();
}

void Transport::PauseSong() {
    PlayerScreen& player = window_.player();
    MediaPlayerControl& mp = *player.MP1;
    if (cdMode())
        window_.cdPlayer().pause();
    else if (mp.PlayState() == kPlayStatePlaying)
        mp.Pause();

    player.ShowPauseBanner();

    RunState& s = window_.state();
    clearSwitches();
    // No time limit: only a press or the resume picture ends the pause.
    while (s.SwitchSelect != 1 && s.SwitchTab != 1)
        window_.WaitForEvent();

    player.HidePauseBanner();
    clearSwitches();
    if (cdMode())
        window_.cdPlayer().play();
    else if (mp.PlayState() == kPlayStatePaused)
        mp.Play();
}

void Transport::ChangeSkin() {
    PlayerScreen& player = window_.player();
    const MediaPlayerControl& mp = *player.MP1;
    // The media control shows only for a movie, which covers the skin.
    if (!mp.isVisibleTo(mp.parentWidget())) {
        Settings& settings = window_.settings();
        settings.SetSkin(static_cast<qint16>(window_.options().Skin % kSkinCount + 1));
        settings.SaveOptions();
    }
    clearSwitches();
}

}  // namespace vellaro
