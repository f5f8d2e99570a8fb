#include "playback/PlaySession.h"

#include <algorithm>
#include <cmath>

#include "access/ExitConfirmation.h"
#include "access/ScanOrder.h"
#include "access/Scanner.h"
#include "access/Transport.h"
#include "app/MainMenuPanel.h"
#include "app/PanelPlacement.h"
#include "app/Twips.h"
#include "app/Vellaro.h"
#include "platform/MessageBoxes.h"
#include "playback/CdTracks.h"
#include "playback/EntryNames.h"
#include "playback/HelpLines.h"
#include "playback/MediaPlayerControl.h"
#include "playback/Picker.h"
#include "playback/SongOrder.h"
#include "playlists/Playlists.h"
#include "settings/Options.h"
#include "settings/Settings.h"
#include "skins/PlayerScreen.h"

namespace vellaro {

namespace {
constexpr int kPlayingWord = 10;
constexpr int kNextPlayingWord = 11;
constexpr double kAnnouncementWait = 3;
// The latch period counts as over when the loop starts, so mode 5 pauses the first entry.
constexpr double kLatchExpired = 1000;
// The help line is one of three label heights under the skin.
constexpr int kHelpLineHeights = 3;
constexpr double kPlayerTop = 10;
// How long the loop waits before it tries again a playlist in which nothing could play; the
// wait doubles with each further try up to the longest, so that a playlist which stays
// unplayable costs next to nothing, and one that becomes playable is soon heard.
constexpr double kRetrySeconds = 1;
constexpr double kLongestRetrySeconds = 8;
// An entry that ends by itself this soon after its start played nothing worth the name: a
// picture named like a song "plays" and ends in the same moment.
constexpr double kEndedAtOnceSeconds = 0.5;

// The wait before the next try, once `failedInARow` entries in a row played nothing.
double retryWait(int failedInARow, int songCount) {
    const int triesAfterAll = failedInARow - songCount;
    if (triesAfterAll < 0)
        return 0;
    return std::min(kRetrySeconds * std::exp2(triesAfterAll), kLongestRetrySeconds);
}

bool directOrLatch(qint16 scanType) {
    return scanType == AccessMode::Direct || scanType == AccessMode::Latch;
}

// Files: the direct mode holds the media control.
class MediaHold final : public PlayHold {
  public:
    explicit MediaHold(MediaPlayerControl& mp) : mp_(mp) {}
    bool playing() override { return mp_.PlayState() == kPlayStatePlaying; }
    bool paused() override { return mp_.PlayState() == kPlayStatePaused; }
    void pause() override { mp_.Pause(); }
    void play() override { mp_.Play(); }

  private:
    MediaPlayerControl& mp_;
};
}  // namespace

PlaySession::PlaySession(Vellaro& window) : window_(window), cd_(window.cdAudio()) {}

qint16 PlaySession::NextSongIndex(qint16 i) const {
    return nextSongIndex(i, window_.state().SongCount());
}

void PlaySession::ShuffleSongs() {
    shuffleSongs(window_.state().Songs, *random_);
}

void PlaySession::CmdPlayAllClick() {
    PlayerScreen& player = window_.player();
    window_.FrameControl->hide();
    player.Resize(player.PicSkin->Width(),
                  kHelpLineHeights * player.LabelKeys->Height() + player.PicSkin->Height());
    player.Move(centredOffset(widthTwips(&window_), player.Width()), kPlayerTop);
    player.PicSkin->Move(1, 1);
    player.PicSkin->show();

    window_.playlists().CreateDefaultPlaylists();
    window_.settings().LoadOptions();
    window_.picker().ChoosePlaylist();
    while (window_.state().SessionOver == 0)
        PlaySongs();
}

void PlaySession::StartPlayer() {
    RunState& s = window_.state();
    const Options& o = window_.options();
    PlayerScreen& player = window_.player();

    if (s.CdMode == 0) {
        window_.settings().LoadOptions();
        window_.playlists().LoadPlaylist();
        if (window_.playlists().PlayListEmpty()) {
            window_.platform().messages.show(QStringLiteral("Nothing to Play"));
            window_.FramePlaylistName->show();
            s.SessionOver = 1;
            return;
        }
    }
    window_.FrameControl->hide();
    player.show();
    if (o.PlayOrder == 0) {
        // A new order at every start: the clock gives the seed.
        seeded_.seed(static_cast<quint32>(std::fmod(window_.now() * 1e6, 4294967296.0)));
        if (s.CdMode == 0)
            ShuffleSongs();
    }
    s.ScanTimer = window_.now();
    player.ShowButtons();
    s.SessionOver = 0;
    if (o.ScanType != AccessMode::Pointer) {
        // The first button is highlighted without its name being spoken.
        s.QuietScan = 1;
        window_.scanner().ScanNext();
        s.QuietScan = 0;
    }
    s.SwitchTab = 0;
    s.SwitchSelect = 0;
    s.PlaylistChangeRequested = 0;

    player.LoadSkinPicture(o.Skin);
    // The frame is black from its construction on; here it takes the whole window.
    player.Move(0, 0);
    player.Resize(widthTwips(&window_), heightTwips(&window_));
    player.PicSkin->Move(centredOffset(player.Width(), player.PicSkin->Width()),
                         centredOffset(player.Height(), player.PicSkin->Height()));
    player.PicSkin->show();
    // The picker's list had the focus: a control of the hidden panels keeping it would still
    // take the switches' keys (a focused button clicks on Space).
    player.PicSkin->setFocus(Qt::OtherFocusReason);
    window_.Yield();
    placeHelpLine();
}

void PlaySession::placeHelpLine() {
    const Options& o = window_.options();
    PlayerScreen& player = window_.player();
    TwipLabel& keys = *player.LabelKeys;
    keys.setText(playerHelpLine(window_.state().PlaylistName, o.ScanType, o.LatchSeconds));
    keys.Move(0, player.Height() - kHelpLineHeights * keys.Height());
    keys.SetWidth(player.Width());
    keys.raise();
}

void PlaySession::DoAction() {
    switch (window_.state().ActionCode) {
        case kButtonPause:
            window_.transport().PauseSong();
            break;
        case kButtonSkip:
            window_.transport().SkipSong();
            break;
        case kButtonReplay:
            window_.transport().ReplaySong();
            break;
        case kButtonPrevious:
            window_.transport().PreviousSong();
            break;
        case kButtonChangePlaylist:
            window_.picker().ChoosePlaylist();
            break;
        case kButtonChangeSkin:
            window_.transport().ChangeSkin();
            break;
        case kButtonExit:
            window_.exitConfirmation().ConfirmExit();
            break;
        default:
            break;
    }
}

bool PlaySession::returnTest() const {
    const RunState& s = window_.state();
    return s.SessionOver == 1 || s.PlaylistChangeRequested == 1;
}

bool PlaySession::runAction() {
    ++actionsRun_;
    DoAction();
    return returnTest();
}

void PlaySession::writeCaptions(const QString& entry) {
    const RunState& s = window_.state();
    const auto& words = window_.options().LangText;
    PlayerScreen& player = window_.player();
    player.LabPlaying->setText(playingCaption(words[kPlayingWord], entry));
    player.LabNextPlaying->setText(
        playingCaption(words[kNextPlayingWord], s.Songs.value(NextSongIndex(s.SongIndex) - 1)));
}

bool PlaySession::announce(const QString& text) {
    RunState& s = window_.state();
    const Options& o = window_.options();
    SpeechControl& speech = window_.speech();

    window_.player().PicSong->hide();
    speech.SpeakText(text);
    const double start = window_.now();
    s.SpeechDone = 0;
    while (speech.SpeakingStatus() == kSpeaking && s.SpeechDone == 0 &&
           !directOrLatch(o.ScanType)) {
        window_.WaitForEvent(timedStepDue(o.ScanType, o.ScanSeconds, s.ScanTimer));
        if (o.ScanType == AccessMode::StepScan && s.SwitchTab == 1) {
            window_.scanner().ScanNext();
            s.SwitchTab = 0;
        }
        if (o.ScanType == AccessMode::TimedScan && window_.now() - s.ScanTimer > o.ScanSeconds) {
            window_.scanner().ScanNext();
            s.ScanTimer = window_.now();
        }
        if (s.SwitchSelect == 1) {
            // The select cuts the name short; its action runs once the entry plays.
            speech.StopSpeech();
            s.SpeechDone = 1;
            if (s.SessionOver == 1)
                return true;
            if (s.PlaylistChangeRequested == 1) {
                window_.picker().ChoosePlaylist();
                return true;
            }
        }
        // After three seconds the entry starts while its name is still being spoken.
        if (window_.now() - start > kAnnouncementWait)
            s.SpeechDone = 1;
    }
    return false;
}

void PlaySession::nextBarFrame(Run& run) {
    run.bars->advance(run.pacer.takeDue(window_.now()));
    window_.player().PicSong->ShowBars(*run.bars);
    window_.Yield();
}

bool PlaySession::pass(EntryKind kind, Run& run) {
    RunState& s = window_.state();
    const Options& o = window_.options();
    PlayHold& held = *run.held;
    auto clearSwitches = [&s] {
        s.SwitchTab = 0;
        s.SwitchSelect = 0;
    };

    window_.WaitForEvent(timedStepDue(o.ScanType, o.ScanSeconds, s.ScanTimer));
    switch (o.ScanType) {
        case AccessMode::StepScan:
            if (s.SwitchTab == 1) {
                // A tab wins over a select pending at the same check, which is dropped; a select
                // made during the new button's word chose that button and runs at the next pass.
                const bool selectPending = s.SwitchSelect == 1;
                window_.scanner().ScanNext();
                s.SwitchTab = 0;
                if (selectPending)
                    s.SwitchSelect = 0;
            } else if (s.SwitchSelect == 1) {
                if (runAction())
                    return true;
                clearSwitches();
            }
            break;
        case AccessMode::TimedScan:
            if (window_.now() - s.ScanTimer > o.ScanSeconds) {
                window_.scanner().ScanNext();
                s.ScanTimer = window_.now();
            }
            if (s.SwitchSelect == 1) {
                if (runAction())
                    return true;
                s.ScanTimer = window_.now();
                clearSwitches();
            }
            break;
        case AccessMode::Pointer:
            if (s.SwitchSelect == 1) {
                if (runAction())
                    return true;
                clearSwitches();
            }
            break;
        case AccessMode::Direct:
            // Direct: the entry plays only while Space or a mouse button is held on the player.
            while (s.SpaceHeld == 0 && s.MouseHeld == 0) {
                if (held.playing())
                    held.pause();
                window_.WaitForEvent();
                if (s.SwitchSelect == 1) {
                    if (runAction())
                        return true;
                    clearSwitches();
                }
            }
            if (held.paused())
                held.play();
            if (s.SwitchSelect == 1) {
                if (runAction())
                    return true;
                clearSwitches();
            }
            break;
        case AccessMode::Latch:
            // Latch: the actions clear the switches themselves; each period runs on across
            // entries and ends in the pause screen.
            if (s.SwitchSelect == 1 && runAction())
                return true;
            if (window_.now() - run.latchStart > o.LatchSeconds) {
                window_.transport().PauseSong();
                run.latchStart = window_.now();
            }
            window_.Yield();
            break;
        default:
            break;
    }
    if (returnTest())
        return true;
    if (kind == EntryKind::Song)
        nextBarFrame(run);
    return false;
}

bool PlaySession::passOverUnplayed(const EntryStart& started, Run& run) {
    RunState& s = window_.state();
    const bool actionEnded = actionsRun_ != started.actions;
    if (actionEnded || window_.now() - started.at > kEndedAtOnceSeconds) {
        run.failedInARow = 0;
        return false;
    }
    // An entry that did not play, or ended at once by itself, is passed over after one pass of
    // the switches, so a playlist in which nothing plays can still be left and the timed scan
    // moves on. Once every entry has played nothing in turn, each try waits a while, unless an
    // action ends the wait: loading entry after entry at the display's rate would keep a core
    // busy.
    if (s.ScanTimer == started.at)
        s.ScanTimer = started.scanTimerBefore;
    ++run.failedInARow;
    const double retryAt = window_.now() + retryWait(run.failedInARow, s.SongCount());
    const int actionsBefore = actionsRun_;
    do {
        if (pass(EntryKind::Other, run))
            return true;
    } while (window_.now() < retryAt && actionsRun_ == actionsBefore);
    return false;
}

void PlaySession::showSongPicture() {
    PlayerScreen& player = window_.player();
    player.MP1->hide();
    player.LayOutPlayer();
    player.PicSong->raise();
    player.PicSong->ClearBars();
    player.PicSong->show();
}

void PlaySession::writeCdCaptions(int track) {
    const auto& words = window_.options().LangText;
    const QString& cdName = window_.options().CdName;
    PlayerScreen& player = window_.player();
    player.LabPlaying->setText(cdTrackCaption(words[kPlayingWord], cdName, track));
    player.LabNextPlaying->setText(
        cdTrackCaption(words[kNextPlayingWord], cdName, nextCdTrack(track, cd_.audioTracks())));
}

bool PlaySession::startCdTrack(int track, Run& run) {
    const Options& o = window_.options();
    writeCdCaptions(track);
    // The disc plays on from track to track, so the name is spoken over the track's start.
    if (o.Synth == 1 && announce(entryIntro(EntryKind::Song, {}, o.LangText) + cdTrackName(track)))
        return true;
    showSongPicture();
    window_.state().ScanTimer = window_.now();
    run.pacer.restart(window_.now());
    return false;
}

PlaySession::DiscEnd PlaySession::leaveDisc() {
    cd_.stopAndClose();
    return DiscEnd::Return;
}

PlaySession::DiscEnd PlaySession::discRemoved() {
    window_.cdAudio().send(QStringLiteral("stop cdaudio"));
    window_.platform().messages.show(QStringLiteral("The music CD was removed"));
    // The picker closes the device and offers what is left to play.
    window_.picker().ChoosePlaylist();
    return DiscEnd::Return;
}

PlaySession::DiscEnd PlaySession::playDisc(Run& run) {
    // The disc may have gone since the picker listed it.
    if (!cd_.open() || !cd_.playFrom(1))
        return discRemoved();
    run.held = &cd_;
    int shown = 0;
    for (;;) {
        const CdPlayer::Status disc = cd_.check(window_.now());
        switch (disc.drive) {
            case CdPlayer::Drive::Closed:
                // The picker ran inside an action and closed the device: start over with
                // whatever it chose.
                return DiscEnd::Again;
            case CdPlayer::Drive::Removed:
                return discRemoved();
            case CdPlayer::Drive::Ended:
                // The next check names the track that starts; the pass waits meanwhile.
                if (!cd_.playFrom(nextCdTrack(disc.track, cd_.audioTracks())))
                    return discRemoved();
                break;
            case CdPlayer::Drive::Playing:
                break;
        }
        if (disc.track != shown) {
            shown = disc.track;
            if (startCdTrack(shown, run))
                return leaveDisc();
        }
        if (pass(EntryKind::Song, run))
            return leaveDisc();
    }
}

void PlaySession::PlaySongs() {
    RunState& s = window_.state();
    Options& o = window_.options();
    PlayerScreen& player = window_.player();
    MediaPlayerControl& mp = *player.MP1;
    MediaHold media(mp);

    BarAnimation bars(player.PicSong->Width(), player.PicSong->Height(), *random_);
    if (directOrLatch(o.ScanType)) {
        // Nothing is announced in these modes; the next LoadOptions restores the setting.
        s.SpaceHeld = 0;
        o.Synth = 0;
    }
    s.SongIndex = 1;
    Run run;
    run.latchStart = window_.now() - kLatchExpired;
    run.bars = &bars;
    QString intro;

    for (;;) {
        mp.Stop();
        mp.hide();
        if (s.CdMode == 1)
            cd_.stopAndClose();
        player.LayOutPlayer();
        if (s.CdMode == 1) {
            if (playDisc(run) == DiscEnd::Return)
                return;
            continue;
        }
        run.held = &media;
        if (s.SongIndex == 0)
            s.SongIndex = 1;
        mp.SetFileName(QString());
        const QString entry = s.Songs.value(s.SongIndex - 1);
        const EntryKind kind = entryKind(entry);
        writeCaptions(entry);
        intro = entryIntro(kind, intro, o.LangText);
        if (o.Synth == 1 && announce(intro + songDisplayName(entry)))
            return;

        mp.SetAutoSize(false);
        mp.SetFileName(entry);
        player.PrepareMovieArea();
        window_.Yield();
        if (kind == EntryKind::Song) {
            showSongPicture();
        } else {
            player.PicSong->hide();
            mp.show();
            player.LayOutMovie();
            window_.Yield();
        }
        const EntryStart started{s.ScanTimer, window_.now(), actionsRun_};
        s.ScanTimer = started.at;
        writeCaptions(mp.FileName());
        mp.Play();
        run.pacer.restart(window_.now());
        while (mp.PlayState() == kPlayStatePlaying)
            if (pass(kind, run))
                return;
        if (passOverUnplayed(started, run))
            return;
        s.SongIndex = NextSongIndex(s.SongIndex);
    }
}

}  // namespace vellaro
