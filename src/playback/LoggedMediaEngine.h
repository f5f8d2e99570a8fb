#pragma once

#include "media/MediaEngine.h"

namespace vellaro {

class EntryKinds;
class SessionRecorder;

// The media engine, telling the session log when an entry's media starts, pauses, plays on
// and ends, whoever drives it (the loop, the transport, a button's spoken name). An entry that
// reaches its end shows only as the play state reading 0, so that reading ends it too.
class LoggedMediaEngine final : public MediaEngine {
  public:
    LoggedMediaEngine(MediaEngine& engine, SessionRecorder& log, EntryKinds& kinds)
        : engine_(engine), log_(log), kinds_(kinds) {}

    void setFileName(const QString& path) override;
    QString fileName() const override { return engine_.fileName(); }
    void play() override;
    void pause() override;
    void stop() override;
    int playState() const override;
    MediaError lastError() const override { return engine_.lastError(); }
    void setVideoOutput(VideoOutput* output) override { engine_.setVideoOutput(output); }
    void setDucked(bool ducked) override { engine_.setDucked(ducked); }
    double position() const override { return engine_.position(); }
    double duration() const override { return engine_.duration(); }
    void seek(double seconds) override { engine_.seek(seconds); }

  private:
    void end() const;

    MediaEngine& engine_;
    SessionRecorder& log_;
    EntryKinds& kinds_;
    mutable bool started_ = false;
    bool paused_ = false;
};

}  // namespace vellaro
