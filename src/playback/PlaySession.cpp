#include "playback/PlaySession.h"

#include <algorithm>
#include <cmath>

#include "access/ExitConfirmation.h"
#include "access/ScanOrder.h"
#include "access/ScanStep.h"
#include "access/Scanner.h"
#include "access/Transport.h"
#include "base/Navigator.h"
#include "base/PanelPlacement.h"
#include "base/RunState.h"
#include "base/Twips.h"
#include "media/CdTracks.h"
#include "media/MediaPlayerControl.h"
#include "platform/MessageBoxes.h"
#include "platform/PollLoop.h"
#include "playback/EntryKinds.h"
#include "playback/EntryNames.h"
#include "playback/HelpLines.h"
#include "playback/Picker.h"
#include "playback/SongOrder.h"
#include "playlists/Playlists.h"
#include "sessionlog/LogLine.h"
#include "sessionlog/SessionRecorder.h"
#include "settings/AppConfig.h"
#include "settings/Options.h"
#include "settings/Settings.h"
#include "skins/PlayerScreen.h"
#include "speech/Announcement.h"
#include "speech/SpeechControl.h"

namespace vellaro {

namespace {
constexpr int kPlayingWord = 10;
constexpr int kNextPlayingWord = 11;
// The latch period counts as over when the loop starts, so mode 5 pauses the first entry.
constexpr double kLatchExpired = 1000;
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

bool directOrLatch(qint16 accessMode) {
    return accessMode == AccessMode::Direct || accessMode == AccessMode::Latch;
}

// Files: the direct mode holds the media control.
class MediaHold final : public PlayHold {
  public:
    explicit MediaHold(MediaPlayerControl& mp) : mp_(mp) {}
    bool playing() override { return mp_.playState() == kPlayStatePlaying; }
    bool paused() override { return mp_.playState() == kPlayStatePaused; }
    void pause() override { mp_.pause(); }
    void play() override { mp_.play(); }

  private:
    MediaPlayerControl& mp_;
};
}  // namespace

PlaySession::PlaySession(const LoopContext& context, Seams seams, Setup setup, Actions actions)
    : loop_(context.loop),
      cd_(seams.cd),
      speech_(seams.speech),
      announcement_(seams.announcement),
      messages_(seams.messages),
      player_(seams.player),
      navigator_(seams.navigator),
      state_(context.state),
      options_(context.options),
      settings_(setup.settings),
      switches_(context.switches),
      playlists_(setup.playlists),
      kinds_(setup.kinds),
      picker_(actions.picker),
      scanner_(actions.scanner),
      transport_(actions.transport),
      exitConfirmation_(actions.exitConfirmation),
      log_(context.log),
      media_(context.media),
      resume_(setup.resume),
      timeLine_(setup.playerSettings, seams.player, context.media) {}

qint16 PlaySession::nextSongIndex(qint16 i) const {
    return vellaro::nextSongIndex(i, state_.songCount());
}

void PlaySession::shuffleSongs() {
    vellaro::shuffleSongs(state_.Songs, *random_);
}

void PlaySession::cmdPlayAllClick() {
    PlayerScreen& player = player_;
    navigator_.hide(Screen::Editor);
    player.placeForSession(widthTwips(player.parentWidget()));

    playlists_.createDefaultPlaylists();
    settings_.loadOptions();
    log_.sessionStarted(loggedSettings());
    picker_.choosePlaylist();
    while (!state_.sessionOver())
        playSongs();
    log_.sessionEnded();
}

SessionSettings PlaySession::loggedSettings() const {
    const Options& o = options_;
    SessionSettings s;
    s.mode = o.AccessMode;
    s.scanSeconds = o.ScanSeconds;
    s.latchSeconds = o.LatchSeconds;
    s.speech = o.Synth == 1;
    s.auditoryScan = o.AuditScan == 1;
    s.acceptMs = switches_.AcceptMs;
    s.ignoreRepeatMs = switches_.IgnoreRepeatMs;
    s.firstStepDelayMs = switches_.FirstStepDelayMs;
    s.holdGraceMs = switches_.HoldGraceMs;
    return s;
}

void PlaySession::startPlayer() {
    RunState& s = state_;
    const Options& o = options_;
    PlayerScreen& player = player_;

    resumeAt_.reset();
    entryStart_ = {};
    QStringList fileOrder;
    if (!s.CdMode) {
        settings_.loadOptions();
        playlists_.loadPlaylist();
        fileOrder = s.Songs;
        if (playlists_.playListEmpty()) {
            messages_.show(QStringLiteral("Nothing to Play"));
            navigator_.show(Screen::MainMenu);
            s.Ending = SessionEnd::Over;
            return;
        }
    }
    navigator_.hide(Screen::Editor);
    navigator_.show(Screen::Player);
    log_.playlistChosen(s.PlaylistName, s.CdMode);
    if (o.PlayOrder == 0) {
        // A new order at every start: the clock gives the seed.
        seeded_.seed(static_cast<quint32>(std::fmod(loop_.now() * 1e6, 4294967296.0)));
        if (!s.CdMode)
            shuffleSongs();
    }
    if (!s.CdMode)
        resumeAt_ = resume_.begin(s.PlaylistName, fileOrder, s.Songs);
    else
        resume_.beginWithoutPlaylist();
    s.ScanTimer = scanRestart(loop_.now(), switches_.FirstStepDelayMs);
    player.showButtons();
    s.Ending = SessionEnd::None;
    if (o.AccessMode != AccessMode::Pointer) {
        // The first button is highlighted without its name being spoken.
        s.QuietScan = true;
        scanner_.scanNext();
        s.QuietScan = false;
    }
    s.SwitchTab = false;
    s.SwitchSelect = false;

    player.loadSkinPicture(o.Skin);
    player.fillWindow(widthTwips(player.parentWidget()), heightTwips(player.parentWidget()));
    loop_.yield();
    player.setHelpLine(playerHelpLine(s.PlaylistName, o.AccessMode, o.LatchSeconds));
}

void PlaySession::doAction() {
    switch (state_.ActionCode) {
        case kButtonPause:
            transport_.pauseSong();
            break;
        case kButtonSkip:
            transport_.skipSong();
            break;
        case kButtonReplay:
            transport_.replaySong();
            break;
        case kButtonPrevious:
            transport_.previousSong();
            break;
        case kButtonChangePlaylist:
            picker_.choosePlaylist();
            break;
        case kButtonChangeSkin:
            transport_.changeSkin();
            break;
        case kButtonExit:
            exitConfirmation_.confirmExit();
            if (!state_.sessionOver())
                player_.reportShownHighlight();
            break;
        case kButtonRaiseVolume:
            transport_.raiseVolume();
            break;
        case kButtonLowerVolume:
            transport_.lowerVolume();
            break;
        default:
            break;
    }
}

bool PlaySession::returnTest() const {
    const RunState& s = state_;
    return s.Ending != SessionEnd::None;
}

bool PlaySession::runAction() {
    ++actionsRun_;
    const QString button = loggedButtonName(state_.ActionCode);
    if (!button.isEmpty())
        log_.chose(QStringLiteral("player"), button);
    // Taken before the action, which stops the media when it leaves the player or the playlist.
    const ResumePoint here = whereNow();
    if (state_.ActionCode == kButtonChangePlaylist)
        resume_.keep(here);
    doAction();
    if (state_.sessionOver())
        resume_.keep(here);
    return returnTest();
}

ResumePoint PlaySession::whereNow() const {
    const MediaPlayerControl& mp = media_;
    const bool under = !entryStart_.entry.isEmpty() && mp.fileName() == entryStart_.entry &&
                       mp.playState() != kPlayStateStopped;
    if (!under)
        return resumePointAt(entryStart_.entry, entryStart_.seconds, 0);
    return resumePointAt(entryStart_.entry, mp.position(), mp.duration());
}

void PlaySession::keepWhereLeft() {
    resume_.keep(whereNow());
}

void PlaySession::writeCaptions(const QString& entry) {
    const RunState& s = state_;
    const auto& words = options_.LangText;
    player_.setCaptions(
        playingCaption(words[kPlayingWord], entry),
        playingCaption(words[kNextPlayingWord], s.Songs.value(nextSongIndex(s.SongIndex) - 1)));
}

ScanStep PlaySession::scanStepNow() const {
    const RunState& s = state_;
    const Options& o = options_;
    return scanStep(o.AccessMode, o.ScanSeconds, s.SwitchTab, s.SwitchSelect, s.ScanTimer,
                    loop_.now());
}

void PlaySession::advanceScan() {
    RunState& s = state_;
    scanner_.scanNext();
    if (options_.AccessMode == AccessMode::TimedScan)
        s.ScanTimer = loop_.now();
    else
        s.SwitchTab = false;
}

bool PlaySession::announce(const QString& text) {
    RunState& s = state_;
    const Options& o = options_;

    player_.hideSongPicture();
    if (directOrLatch(o.AccessMode)) {
        // These modes never wait for a name.
        speech_.speakText(text);
        return false;
    }
    const bool cut = announcement_.speak(
        text,
        [&] {
            if (scanStepNow() == ScanStep::Advance)
                advanceScan();
            // The select cuts the name short; its action runs once the entry plays.
            return s.SwitchSelect;
        },
        [&] { return timedStepDue(o.AccessMode, o.ScanSeconds, s.ScanTimer); });
    if (cut)
        speech_.stopSpeech();
    if (cut && s.sessionOver()) {
        resume_.keep(whereNow());
        return true;
    }
    if (cut && s.playlistChangeRequested()) {
        resume_.keep(whereNow());
        picker_.choosePlaylist();
        return true;
    }
    return false;
}

bool PlaySession::runScanPass() {
    RunState& s = state_;
    const Options& o = options_;
    // In step scanning a tab wins over a select pending at the same check; a select made during
    // the new button's word chose that button and runs at the next pass. In timed scanning a
    // select pending at the step takes the new button at once.
    const SelectWithStep rule =
        o.AccessMode == AccessMode::StepScan ? SelectWithStep::Dropped : SelectWithStep::TakesNext;
    const auto passNow = [&] {
        return scanPass(o.AccessMode, o.ScanSeconds, s.SwitchTab, s.SwitchSelect, s.ScanTimer,
                        loop_.now(), rule);
    };
    ScanPass pass = passNow();
    if (pass == ScanPass::Advance || pass == ScanPass::AdvanceDroppingSelect) {
        advanceScan();
        if (pass == ScanPass::AdvanceDroppingSelect)
            s.SwitchSelect = false;
        if (rule == SelectWithStep::Dropped)
            return false;
        pass = passNow();
    }
    if (pass != ScanPass::Select)
        return false;
    if (runAction())
        return true;
    if (o.AccessMode == AccessMode::TimedScan)
        s.ScanTimer = scanRestart(loop_.now(), switches_.FirstStepDelayMs);
    s.SwitchTab = false;
    s.SwitchSelect = false;
    return false;
}

void PlaySession::nextBarFrame(Run& run) {
    if (!run.frames.takeDue(loop_.now()))
        return;
    run.bars->advance(run.pacer.takeDue(loop_.now()));
    player_.showBars(*run.bars);
    loop_.yield();
}

bool PlaySession::pass(EntryKind kind, Run& run) {
    RunState& s = state_;
    const Options& o = options_;
    PlayHold& held = *run.held;
    auto clearSwitches = [&s] {
        s.SwitchTab = false;
        s.SwitchSelect = false;
    };

    // Each pass wakes for what it has due: a timed step, the latch's end, the try after an
    // unplayed entry, the time line's next second, and the bars' next frame while a song plays.
    double wakeBy = std::min(
        {timedStepDue(o.AccessMode, o.ScanSeconds, s.ScanTimer), run.retryAt, timeLine_.dueAt()});
    if (o.AccessMode == AccessMode::Latch)
        wakeBy = std::min(wakeBy, run.latchStart + o.LatchSeconds);
    if (kind == EntryKind::Song)
        wakeBy = std::min(wakeBy, run.frames.nextDue());
    loop_.waitForEvent(wakeBy);
    timeLine_.update(loop_.now());
    switch (o.AccessMode) {
        case AccessMode::StepScan:
        case AccessMode::TimedScan:
        case AccessMode::Pointer:
            if (runScanPass())
                return true;
            break;
        case AccessMode::Direct:
            // Direct: the entry plays only while Space or a mouse button is held on the player.
            while (!s.SpaceHeld && !s.MouseHeld) {
                if (held.playing())
                    held.pause();
                loop_.waitForEvent();
                if (s.SwitchSelect) {
                    if (runAction())
                        return true;
                    clearSwitches();
                }
            }
            if (held.paused())
                held.play();
            if (s.SwitchSelect) {
                if (runAction())
                    return true;
                clearSwitches();
            }
            break;
        case AccessMode::Latch:
            // Latch: the actions clear the switches themselves; each period runs on across
            // entries and ends in the pause screen.
            if (s.SwitchSelect && runAction())
                return true;
            if (loop_.now() - run.latchStart > o.LatchSeconds) {
                transport_.pauseSong();
                run.latchStart = loop_.now();
            }
            loop_.yield();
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
    RunState& s = state_;
    const bool actionEnded = actionsRun_ != started.actions;
    if (actionEnded || loop_.now() - started.at > kEndedAtOnceSeconds) {
        run.failedInARow = 0;
        return false;
    }
    // An entry that did not play, or ended at once by itself, is passed over after one pass of
    // the switches, so a playlist in which nothing plays can still be left and the timed scan
    // moves on. Once every entry has played nothing in turn, each try waits a while, unless an
    // action ends the wait: loading entry after entry at the display's rate would keep a core
    // busy.
    if (s.ScanTimer == started.scanTimer)
        s.ScanTimer = started.scanTimerBefore;
    ++run.failedInARow;
    run.retryAt = loop_.now() + retryWait(run.failedInARow, s.songCount());
    const int actionsBefore = actionsRun_;
    bool leave = false;
    do
        leave = pass(EntryKind::Other, run);
    while (!leave && loop_.now() < run.retryAt && actionsRun_ == actionsBefore);
    run.retryAt = std::numeric_limits<double>::infinity();
    return leave;
}

void PlaySession::writeCdCaptions(int track) {
    const auto& words = options_.LangText;
    const QString& cdName = options_.CdName;
    player_.setCaptions(
        cdTrackCaption(words[kPlayingWord], cdName, track),
        cdTrackCaption(words[kNextPlayingWord], cdName, nextCdTrack(track, cd_.audioTracks())));
}

bool PlaySession::startCdTrack(int track, Run& run) {
    const Options& o = options_;
    writeCdCaptions(track);
    // The disc plays on from track to track, so the name is spoken over the track's start.
    if (o.Synth == 1 && announce(entryIntro(EntryKind::Song, {}, o.LangText) + cdTrackName(track)))
        return true;
    player_.showSongPicture();
    state_.ScanTimer = scanRestart(loop_.now(), switches_.FirstStepDelayMs);
    run.pacer.restart(loop_.now());
    run.frames.restart(loop_.now());
    return false;
}

PlaySession::DiscEnd PlaySession::leaveDisc() {
    cd_.stopAndClose();
    return DiscEnd::Return;
}

PlaySession::DiscEnd PlaySession::discRemoved() {
    cd_.stop();
    messages_.show(QStringLiteral("The music CD was removed"));
    // The picker closes the device and offers what is left to play.
    picker_.choosePlaylist();
    return DiscEnd::Return;
}

PlaySession::DiscEnd PlaySession::playDisc(Run& run) {
    // The disc may have gone since the picker listed it.
    if (!cd_.open() || !cd_.playFrom(1))
        return discRemoved();
    run.held = &cd_;
    int shown = 0;
    for (;;) {
        const CdPlayer::Status disc = cd_.check(loop_.now());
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

QString PlaySession::gaplessNext(EntryKind kind) {
    const RunState& s = state_;
    if (kind != EntryKind::Song || options_.Synth == 1 || s.CdMode)
        return {};
    const QString next = s.Songs.value(nextSongIndex(s.SongIndex) - 1);
    // One that fails where the engine goes on to it ends the song before it at once, so the
    // file must be seen to hold a song (looked inside once per file and version).
    return kinds_.kindOf(next) == EntryKind::Song && kinds_.holdsSong(next) ? next : QString();
}

PlaySession::EntryStart PlaySession::restartScanForEntry() {
    // Each entry starts the highlight's wait again.
    const double now = loop_.now();
    const EntryStart started{state_.ScanTimer, now, actionsRun_,
                             scanRestart(now, switches_.FirstStepDelayMs)};
    state_.ScanTimer = started.scanTimer;
    return started;
}

PlaySession::EntryStart PlaySession::startHandedOver(QString& intro) {
    const RunState& s = state_;
    const QString entry = s.Songs.value(s.SongIndex - 1);
    // The one after is given at once: a short song asks for it soon.
    media_.setNextFileName(gaplessNext(EntryKind::Song));
    entryStart_ = {entry, 0};
    intro = entryIntro(EntryKind::Song, intro, options_.LangText);
    const EntryStart started = restartScanForEntry();
    writeCaptions(entry);
    return started;
}

bool PlaySession::takeHandOver(const EntryStart& started, Run& run) {
    RunState& s = state_;
    const MediaPlayerControl& mp = media_;
    // Only the entry due next counts as gone on to; anything else starts the usual way.
    if (mp.playState() != kPlayStatePlaying ||
        mp.fileName() != s.Songs.value(nextSongIndex(s.SongIndex) - 1))
        return false;
    if (loop_.now() - started.at > kEndedAtOnceSeconds) {
        run.failedInARow = 0;
        return true;
    }
    // One that ended at once played nothing, as when passed over; once every entry has done
    // so, the tries wait, which takes the usual way.
    if (retryWait(run.failedInARow + 1, s.songCount()) > 0)
        return false;
    ++run.failedInARow;
    if (s.ScanTimer == started.scanTimer)
        s.ScanTimer = started.scanTimerBefore;
    return true;
}

void PlaySession::playSongs() {
    RunState& s = state_;
    Options& o = options_;
    PlayerScreen& player = player_;
    MediaPlayerControl& mp = media_;
    MediaHold media(mp);

    const TwipRect& song = player.songPictureGeometry();
    BarAnimation bars(song.width, song.height, *random_);
    if (directOrLatch(o.AccessMode)) {
        // Nothing is announced in these modes; the next loadOptions restores the setting.
        s.SpaceHeld = false;
        o.Synth = 0;
    }
    s.SongIndex = 1;
    Run run;
    run.latchStart = loop_.now() - kLatchExpired;
    run.bars = &bars;
    QString intro;
    // The media went on by itself to the entry now due, a song after a song: it plays already,
    // on the screen as it is, so it starts without the stop, the load and the screen's set-up.
    bool handedOver = false;

    for (;;) {
        EntryKind kind = EntryKind::Song;
        EntryStart started;
        if (handedOver) {
            started = startHandedOver(intro);
        } else {
            mp.stop();
            player.hideMovie();
            if (s.CdMode)
                cd_.stopAndClose();
            player.layOutPlayer();
            if (s.CdMode) {
                timeLine_.stop();
                if (playDisc(run) == DiscEnd::Return)
                    return;
                continue;
            }
            run.held = &media;
            if (s.SongIndex == 0)
                s.SongIndex = 1;
            // The first entry of a playlist that was left before, whichever way it was set up.
            const Resume::Start from = resumeAt_.value_or(Resume::Start{s.SongIndex, 0});
            resumeAt_.reset();
            s.SongIndex = from.songIndex;
            mp.setFileName(QString());
            const QString entry = s.Songs.value(s.SongIndex - 1);
            entryStart_ = {entry, from.seconds};
            kind = kinds_.kindOf(entry);
            writeCaptions(entry);
            intro = entryIntro(kind, intro, o.LangText);
            if (o.Synth == 1 && announce(intro + songDisplayName(entry)))
                return;

            mp.setAutoSize(false);
            // Given before the load: a short file may ask for its follower while it prerolls.
            mp.setNextFileName(gaplessNext(kind));
            mp.setFileName(entry);
            player.prepareMovieArea();
            loop_.yield();
            if (kind == EntryKind::Song) {
                player.showSongPicture();
            } else {
                player.showMovie();
                loop_.yield();
            }
            started = restartScanForEntry();
            writeCaptions(mp.fileName());
            mp.play();
            if (from.seconds > 0)
                mp.seek(from.seconds);
        }
        timeLine_.start(loop_.now());
        run.pacer.restart(loop_.now());
        run.frames.restart(loop_.now());
        const int handOvers = mp.handOvers();
        while (mp.playState() == kPlayStatePlaying && mp.handOvers() == handOvers)
            if (pass(kind, run))
                return;
        handedOver = mp.handOvers() != handOvers && takeHandOver(started, run);
        if (!handedOver && passOverUnplayed(started, run))
            return;
        s.SongIndex = nextSongIndex(s.SongIndex);
    }
}

}  // namespace vellaro
