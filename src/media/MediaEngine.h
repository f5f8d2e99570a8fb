#pragma once

#include <QSize>
#include <QString>
#include <QtGlobal>
#include <memory>

#include "media/StreamLevel.h"

namespace vellaro {

// The play states that the loops read.
inline constexpr int kPlayStateStopped = 0;
inline constexpr int kPlayStatePaused = 1;
inline constexpr int kPlayStatePlaying = 2;

// How far the sound goes down under a spoken word, and how long its fades take.
inline constexpr double kDuckDecibels = -15.0;
inline constexpr int kDuckFadeMs = 150;

// Why the last file did not play: a bad file is passed over; a broken engine plays nothing.
enum class MediaError { None, FileUnplayable, EngineBroken };

// One decoded video frame, 32-bit BGRx rows, which stay valid while `bgrx` is held: the output
// keeps the engine's own buffer instead of a copy, and lets it go for the next frame.
struct VideoFrame {
    std::shared_ptr<const uchar> bgrx;
    int width = 0;
    int height = 0;
    int stride = 0;
};

class VideoOutput {
  public:
    virtual ~VideoOutput() = default;
    virtual void showFrame(const VideoFrame& frame) = 0;
    virtual void clearFrame() = 0;
};

// The sound and movie engine behind the media control.
class MediaEngine {
  public:
    virtual ~MediaEngine() = default;
    // Loads the file and returns once it is ready to play or has failed (bounded wait).
    // An empty path unloads.
    virtual void setFileName(const QString& path) = 0;
    virtual QString fileName() const = 0;
    // The file to go on to without a gap when the loaded one ends by itself while playing; empty
    // for none. A load keeps it (so it can be given first); stop() and unloading drop it.
    virtual void setNextFileName(const QString& path) = 0;
    // Counts the times the engine went on to the next file by itself: fileName() then names it
    // and the state stays 2. A next file that cannot play is dropped, and the loaded file ends
    // (reads 0) no later than it would have without it.
    virtual int handOvers() const = 0;
    // After play() the state reads 2 at once for a good file, until it ends, fails or stops.
    virtual void play() = 0;
    virtual void pause() = 0;
    virtual void stop() = 0;
    virtual int playState() const = 0;
    virtual MediaError lastError() const = 0;
    // Where movie frames go; nullptr drops them.
    virtual void setVideoOutput(VideoOutput* output) = 0;
    // The area movie frames are shown in: they come scaled to fit it, their shape kept. Empty
    // for the movie's own size.
    virtual void setVideoArea(QSize area) = 0;
    // Lowers the sound (by kDuckDecibels, with a short fade) under a spoken word, or brings it
    // back; the level holds across files until changed.
    virtual void setDucked(bool ducked) = 0;
    // The program's own volume and its ceiling, and whether entries are levelled; holds across
    // files until changed. A duck lowers from there.
    virtual void setStreamLevel(const StreamLevel& level) = 0;
    // Where the loaded file stands and how long it is, in seconds; 0 where not known.
    virtual double position() const = 0;
    virtual double duration() const = 0;
    // Moves the loaded file, playing or not, to `seconds` from its start: past the end to its
    // end, below the start or not a number to its start.
    virtual void seek(double seconds) = 0;
};

}  // namespace vellaro
