#pragma once

#include <QElapsedTimer>
#include <QTimer>
#include <memory>
#include <optional>

#include "media/MediaEngine.h"

namespace vellaro {

class GstSongLevels;

// The media engine on one GStreamer playbin. The play state comes from the calls made and
// from the pipeline's bus, which Qt's event loop dispatches; GStreamer's own states do not
// say when a file has ended.
class GstMediaEngine final : public MediaEngine {
  public:
    GstMediaEngine();
    ~GstMediaEngine() override;
    GstMediaEngine(const GstMediaEngine&) = delete;
    GstMediaEngine& operator=(const GstMediaEngine&) = delete;

    void setFileName(const QString& path) override;
    QString fileName() const override { return fileName_; }
    void setNextFileName(const QString& path) override;
    int handOvers() const override { return handOvers_; }
    void play() override;
    void pause() override;
    void stop() override;
    int playState() const override { return state_; }
    MediaError lastError() const override { return error_; }
    void setVideoOutput(VideoOutput* output) override;
    void setVideoArea(QSize area) override;
    void setDucked(bool ducked) override;
    void setStreamLevel(const StreamLevel& level) override;
    // Where the measured levels of songs are kept between runs.
    void setLevelCacheFile(const QString& path);
    double position() const override;
    double duration() const override;
    void seek(double seconds) override;

  private:
    struct Pipeline;  // keeps GStreamer's types out of this header
    void onEndOfStream();
    // The next file began where the loaded one ran out.
    void onHandedOver(const QString& path);
    // A file handed over is taken as begun once it is heard, not when it reaches the output.
    void checkHeard();
    // Ends the file gone on to once all of it has been heard, as the playbin may not say so.
    void watchTheEnd();
    // The file's end is left to the playbin again.
    void stopWatchingTheEnd();
    // A song paused for a while lets go of the sound server's stream, whose upkeep would
    // wake the program about twice a second; play() sets it up again where it was.
    void letGoOfTheStream();
    // Loads the song let go of and seeks to where it was paused.
    MediaError takeBackTheStream();
    void onFailure(MediaError kind);
    void onOutputLost();
    // While the entry has no sound output: once there is one again, the entry starts over.
    void checkOutput();
    void reopen();
    void fadeStep();
    // The entry's levelling gain, when levelling is on and the entry is loaded.
    void takeEntryGain();
    // The stream's volume: the level, the entry's gain and the duck together.
    void applyLevel();
    void makePipeline();
    // The length of the file the playbin now plays; 0 where not known.
    double playbinDuration() const;

    std::unique_ptr<Pipeline> pipeline_;
    VideoOutput* videoOutput_ = nullptr;
    QSize videoArea_;
    QString fileName_;
    QString nextFileName_;  // as last named, for a hand-over to be made again
    int handOvers_ = 0;
    int state_ = kPlayStateStopped;
    MediaError error_ = MediaError::None;
    bool loaded_ = false;      // prerolled, and no error since
    bool atEnd_ = false;       // ended: the next play starts from the beginning
    bool outputLost_ = false;  // the sound output failed and the file was unloaded
    int quickLosses_ = 0;      // output failures in a row, each soon after the last reopen
    QElapsedTimer reopened_;
    QElapsedTimer loadedAt_;  // since the preroll set up the server's stream
    QTimer outputCheck_;
    QTimer endCheck_;
    QTimer heardCheck_;
    // The length of the file heard, taken when it was loaded or gone on to: the time line shows
    // its end until its follower is heard.
    double heardDuration_ = 0;
    QTimer letGo_;
    // While the stream is let go: where the song was paused, and its length, in seconds.
    std::optional<double> heldAt_;
    double heldLength_ = 0;
    bool endWatched_ = false;  // gone on to: its end is watched while it plays
    double endCheckAt_ = -1;   // the position at the last check
    // The fade of a duck: the level in decibels goes from `fadeFrom_` to `fadeTo_`.
    QTimer fade_;
    QElapsedTimer fadeClock_;
    double levelDb_ = 0;
    double fadeFrom_ = 0;
    double fadeTo_ = 0;
    StreamLevel level_;
    double entryGainDb_ = 0;
    std::unique_ptr<GstSongLevels> levels_;
};

}  // namespace vellaro
