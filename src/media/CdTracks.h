#pragma once

#include <QString>

namespace vellaro {

// A track of the music CD as the player names it: "Track" and its number.
QString cdTrackName(int track);

// The caption of LabPlaying or LabNextPlaying for a track: the word, ": ", the CD word and the
// track's name.
QString cdTrackCaption(const QString& word, const QString& cdName, int track);

// The track after `track`: 1 after the last of `trackCount`.
int nextCdTrack(int track, int trackCount);

// Where the transport's skip, replay and previous start the disc from the current track:
// skip the next (1 after the last), replay the same, previous the one before (the last before
// the first).
enum class CdStep { Skip, Replay, Previous };
int cdStepTarget(CdStep step, int track, int trackCount);

}  // namespace vellaro
