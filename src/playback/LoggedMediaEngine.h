#pragma once

#include "media/MediaEngine.h"

namespace vellaro {

class EntryKinds;
class SessionRecorder;

// The media engine, telling the session log when an entry's media starts, pauses, plays on
// and ends, whoever drives it (the loop, the transport, a button's spoken name). An entry that
// reaches its end shows only as the play state reading 0, so that reading ends it too; one that
// the engine went on to by itself shows as its count of hand-overs moving on.
class LoggedMediaEngine final : public MediaEngine {
  public:
    LoggedMediaEngine(MediaEngine& engine, SessionRecorder& log, EntryKinds& kinds)
        : engine_(engine), log_(log), kinds_(kinds) {}

    void setFileName(const QString& path) override;
    QString fileName() const override;
    void setNextFileName(const QString& path) override { engine_.setNextFileName(path); }
    int handOvers() const override;
    void play() override;
    void pause() override;
    void stop() override;
    int playState() const override;
    MediaError lastError() const override { return engine_.lastError(); }
    void setVideoOutput(VideoOutput* output) override { engine_.setVideoOutput(output); }
    void setVideoArea(QSize area) override { engine_.setVideoArea(area); }
    void setDucked(bool ducked) override { engine_.setDucked(ducked); }
    void setStreamLevel(const StreamLevel& level) override { engine_.setStreamLevel(level); }
    double position() const override { return engine_.position(); }
    double duration() const override { return engine_.duration(); }
    void seek(double seconds) override { engine_.seek(seconds); }

  private:
    void end() const;
    void logStart() const;
    // The engine went on to its next file: the one before ended, the next started.
    void followHandOvers() const;

    MediaEngine& engine_;
    SessionRecorder& log_;
    EntryKinds& kinds_;
    mutable bool started_ = false;
    mutable int handOversSeen_ = 0;
    bool paused_ = false;
};

}  // namespace vellaro
