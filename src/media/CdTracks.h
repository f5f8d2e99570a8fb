#pragma once

#include <QList>
#include <QString>

namespace vellaro {

// A track of the music CD as the player names it: "Track" and its number.
QString cdTrackName(int track);

// The caption of LabPlaying or LabNextPlaying for a track: the word, ": ", the CD word and the
// track's name.
QString cdTrackCaption(const QString& word, const QString& cdName, int track);

// The disc's audio tracks in order, by their numbers on the disc: only they play, so the next
// and the previous track are counted among them, past any data track.
using CdAudioTracks = QList<int>;

// The audio track after `track`: the first after the last.
int nextCdTrack(int track, const CdAudioTracks& audio);

// Where the transport's skip, replay and previous start the disc from the current track:
// skip the next (the first after the last), replay the same, previous the audio track before
// (the last before the first).
enum class CdStep { Skip, Replay, Previous };
int cdStepTarget(CdStep step, int track, const CdAudioTracks& audio);

}  // namespace vellaro
