#include "access/Transport.h"

#include "app/Vellaro.h"
#include "playback/CdAudio.h"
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
    CdAudio& cd = window_.cdAudio();
    QString reply;
    cd.send(QStringLiteral("stop cdaudio"));
    cd.send(QStringLiteral("status cdaudio current track"), &reply);
    const int track = cdReplyNumber(reply);
    cd.send(QStringLiteral("open cdaudio"));
    cd.send(QStringLiteral("set cdaudio time format tmsf"));
    const int count = window_.session().cdTrackCount();
    const int target = cdStepTarget(step, track, window_.session().cdAudioTracks());
    cd.send(cdPlayCommand(target, count));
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
    mp.SetVisible(false);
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
        window_.cdAudio().send(QStringLiteral("pause cdaudio"));
    else if (mp.PlayState() == kPlayStatePlaying)
        mp.Pause();

    TwipFrame& banner = *player.FramePaused;
    banner.Move((player.PicSkin->Width() - banner.Width()) / 2, 1);
    banner.raise();
    banner.show();

    RunState& s = window_.state();
    clearSwitches();
    // No time limit: only a press or the resume picture ends the pause.
    while (s.SwitchSelect != 1 && s.SwitchTab != 1)
        window_.WaitForEvent();

    banner.hide();
    clearSwitches();
    if (cdMode())
        window_.cdAudio().send(QStringLiteral("resume cdaudio"));
    else if (mp.PlayState() == kPlayStatePaused)
        mp.Play();
}

void Transport::ChangeSkin() {
    PlayerScreen& player = window_.player();
    const MediaPlayerControl& mp = *player.MP1;
    // The media control shows only for a movie, which covers the skin.
    if (!mp.isVisibleTo(mp.parentWidget())) {
        Options& options = window_.options();
        options.Skin = static_cast<qint16>(options.Skin % kSkinCount + 1);
        player.LoadSkinPicture(options.Skin);
        window_.settings().SelectSkin(options.Skin);
        window_.settings().SaveOptions();
    }
    clearSwitches();
}

}  // namespace vellaro
