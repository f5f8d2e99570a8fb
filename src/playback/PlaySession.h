#pragma once

#include <QString>
#include <QtGlobal>
#include <limits>
#include <optional>

#include "access/LoopContext.h"
#include "access/ScanStep.h"
#include "media/CdPlayer.h"
#include "platform/RandomSource.h"
#include "playback/EntryKind.h"
#include "playback/PlayTimeLine.h"
#include "playback/Resume.h"
#include "sessionlog/SessionRecorder.h"
#include "skins/BarAnimation.h"

namespace vellaro {

struct PlayerSettings;
struct SwitchSettings;

class Announcement;
class EntryKinds;
class ExitConfirmation;
class MessageBoxes;
class Navigator;
class Picker;
class PlayerScreen;
class Playlists;
class PollLoop;
class Scanner;
class Settings;
class SpeechControl;
class Transport;
struct Options;
struct RunState;

// A play session: from the main menu's Play through the picker into the player, whose loop
// plays the entries one after another without end, reads the switches in the way of the access
// mode and runs the chosen transport action, until the user leaves the player. The music CD
// plays its tracks the same way, from the first to the last and round again.
class PlaySession {
  public:
    // What the session works through besides the loops' common context: the music CD, speech,
    // the message boxes, and the screens it shows (the player, the others through the
    // navigator).
    struct Seams {
        CdPlayer& cd;
        SpeechControl& speech;
        Announcement& announcement;
        MessageBoxes& messages;
        PlayerScreen& player;
        Navigator& navigator;
    };
    // What it plays and keeps: the playlists and the kinds of their entries, the settings
    // file's loader and the player's part of vellaro.conf, and where each playlist was left.
    struct Setup {
        Settings& settings;
        const PlayerSettings& playerSettings;
        Playlists& playlists;
        EntryKinds& kinds;
        Resume& resume;
    };
    // What the switches choose: the scan highlight, the transport actions, the picker again for
    // Change Playlist, and the exit question.
    struct Actions {
        Picker& picker;
        Scanner& scanner;
        Transport& transport;
        ExitConfirmation& exitConfirmation;
    };
    // The direct and latch modes switch speech off in the context's options for the session;
    // the next load of the settings puts it back.
    PlaySession(const LoopContext& context, Seams seams, Setup setup, Actions actions);

    // The Play button of the main menu: the whole session.
    void cmdPlayAllClick();
    // Sets the player up for the playlist (or the music CD) that the picker took.
    void startPlayer();
    void shuffleSongs();
    // The main loop; returns when the session is over or a new playlist has to be started.
    void playSongs();
    void doAction();
    qint16 nextSongIndex(qint16 i) const;
    // The program ends: the playlist playing, if any, is kept where it was left.
    void keepWhereLeft();

    // Where the play order and the bars take their random numbers; tests put a script here.
    void setRandomSource(RandomSource* random) { random_ = random ? random : &seeded_; }

  private:
    // State of one run of playSongs that lives across its entries.
    struct Run {
        double latchStart = 0;
        BarAnimation* bars = nullptr;
        StepPacer pacer;
        FramePacer frames;
        int failedInARow = 0;      // entries that played nothing since the last one that did
        PlayHold* held = nullptr;  // what the direct mode pauses: the media control or the CD
        // When an unplayed playlist is tried again; infinity while nothing waits for that.
        double retryAt = std::numeric_limits<double>::infinity();
    };
    // An entry as it was started: the scan timer before, the clock, the actions run so far.
    struct EntryStart {
        double scanTimerBefore = 0;
        double at = 0;
        int actions = 0;
        double scanTimer = 0;  // what the entry's start set the scan timer to
    };
    // How a play of the disc ended: playSongs returns, or its loop goes on from the top.
    enum class DiscEnd { Return, Again };

    // Each returns true when playSongs has to return.
    bool announce(const QString& text);
    // The switches of the scanning and pointer modes at one pass: a step or the select's action.
    bool runScanPass();
    bool pass(EntryKind kind, Run& run);
    bool runAction();
    bool returnTest() const;
    bool startCdTrack(int track, Run& run);
    // After an entry that played nothing: the pass of the switches, and the wait once nothing
    // in the whole playlist played.
    bool passOverUnplayed(const EntryStart& started, Run& run);

    DiscEnd playDisc(Run& run);
    DiscEnd leaveDisc();
    DiscEnd discRemoved();

    ScanStep scanStepNow() const;
    // The settings the session runs with, as its log records them.
    SessionSettings loggedSettings() const;
    // What a step means in the player: the highlight moves on to the next button.
    void advanceScan();
    void writeCaptions(const QString& entry);
    void writeCdCaptions(int track);
    void nextBarFrame(Run& run);
    // The entry as it is now: the point it plays at, or was to start from.
    ResumePoint whereNow() const;
    // The entry that follows one of `kind` without a gap: a song after a song, with nothing to
    // say between them; none otherwise (a movie needs its screen, a name its announcement).
    QString gaplessNext(EntryKind kind);
    EntryStart restartScanForEntry();
    // Whether the entry that the media went on to by itself is started as it plays, after the
    // one of `started` ended; counts that one's failure as passing it over would.
    bool takeHandOver(const EntryStart& started, Run& run);
    // The song that the media went on to by itself: its labels and the scan's wait start.
    EntryStart startHandedOver(QString& intro);

    // The constructor's groups, unpacked so that the session's code names each part directly.
    PollLoop& loop_;
    CdPlayer& cd_;
    SpeechControl& speech_;
    Announcement& announcement_;
    MessageBoxes& messages_;

    PlayerScreen& player_;
    Navigator& navigator_;

    RunState& state_;
    Options& options_;
    Settings& settings_;
    const SwitchSettings& switches_;
    Playlists& playlists_;
    EntryKinds& kinds_;

    Picker& picker_;
    Scanner& scanner_;
    Transport& transport_;
    ExitConfirmation& exitConfirmation_;

    SessionRecorder& log_;
    MediaPlayerControl& media_;
    Resume& resume_;

    SeededRandom seeded_;
    RandomSource* random_ = &seeded_;
    // Where the next entry starts once a kept point was found for the playlist just set up.
    std::optional<Resume::Start> resumeAt_;
    // The entry under way and the seconds it started from.
    ResumePoint entryStart_;
    PlayTimeLine timeLine_;
    // Counts the actions run, so that an entry which an action ended is told from one that
    // ended by itself.
    int actionsRun_ = 0;
};

}  // namespace vellaro
