#pragma once

#include <QList>
#include <optional>

namespace vellaro {

enum class CdPlayState { Stopped, Playing, Paused };

// A disc's table of contents: tracks firstTrack, firstTrack + 1, ... in order.
struct CdDisc {
    int firstTrack = 1;
    QList<bool> audio;  // per track: audio (true) or data

    int lastTrack() const { return firstTrack + int(audio.size()) - 1; }
    bool hasTrack(int track) const { return track >= firstTrack && track <= lastTrack(); }
    bool isAudio(int track) const { return hasTrack(track) && audio[track - firstTrack]; }
    // The first audio track at or after `track`, the last at or before it; 0 when there is none.
    int audioFrom(int track) const;
    int audioUpTo(int track) const;
    bool hasAudio() const { return audioFrom(firstTrack) != 0; }
    // Position of an audio track among the disc's audio tracks, counting from 1, which is how
    // CD audio readers number what they can play.
    int audioIndex(int track) const;
};

// The CD drive. Track numbers are the disc's own.
class CdDevice {
  public:
    virtual ~CdDevice() = default;
    // Takes the drive for use; false when the system has none.
    virtual bool open() = 0;
    // Stops and lets go of the drive; harmless when not open.
    virtual void close() = 0;
    // The disc in the open drive as it is now, so that a disc put in or taken out shows at once;
    // nothing when the drive is empty or not open.
    virtual std::optional<CdDisc> disc() = 0;
    // Plays the audio tracks from `first` to `last` (both audio tracks of the disc), one after
    // another, then stops. False when it could not start.
    virtual bool play(int first, int last) = 0;
    virtual void pause() = 0;
    virtual void resume() = 0;
    virtual void stop() = 0;
    // The track playing, paused or last played; 0 when none has played since open.
    virtual int currentTrack() const = 0;
    virtual CdPlayState state() const = 0;
};

}  // namespace vellaro
