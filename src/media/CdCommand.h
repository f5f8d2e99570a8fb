#pragma once

#include <QString>
#include <optional>

namespace vellaro {

// Return codes of the cdaudio commands; 0 is success.
enum CdResult : int {
    kCdOk = 0,
    kCdUnknownCommand = 1,  // not a command of the cdaudio device
    kCdBadNumber = 2,       // a track number is missing or not a plain decimal
    kCdNotOpen = 3,         // the device has not been opened
    kCdNoDrive = 4,         // the system has no CD drive
    kCdNoAudioDisc = 5,     // no disc in the drive, or one without audio tracks
    kCdNoSuchTrack = 6,     // not a track of the disc, or a range with no audio track to play
    kCdPlayFailed = 7,      // the drive did not start playing
};

enum class CdVerb {
    Open,
    Close,
    Stop,
    Pause,
    Resume,
    PositionOfTrack,  // "status cdaudio position track N"
    TypeOfTrack,      // "status cdaudio type track N": audio, or other for data
    NumberOfTracks,
    CurrentTrack,
    Mode,  // "status cdaudio mode": playing, paused or stopped
    TimeFormatTmsf,
    Play,  // "play cdaudio from N [to M]"
};

struct CdCommand {
    CdVerb verb = CdVerb::Open;
    int track = 0;                 // the position's track, or the first track to play
    std::optional<int> lastTrack;  // play's "to"; none when the play runs to the end of the disc
};

// Reads one command. Words are matched without regard to case, and any run of white space
// separates them (leading and trailing white space is ignored), so that a caller's capitals or
// spacing never make a known command unknown. Numbers are plain decimals, leading zeros allowed.
// Returns kCdOk and fills `command`, or returns kCdUnknownCommand or kCdBadNumber.
int parseCdCommand(const QString& text, CdCommand* command);

// The command that plays from `target` on: to the last track, `trackCount`, unless the target
// is the last one itself.
QString cdPlayCommand(int target, int trackCount);

// The whole number a reply begins with (after any blanks); 0 when it begins with none.
int cdReplyNumber(const QString& reply);

}  // namespace vellaro
