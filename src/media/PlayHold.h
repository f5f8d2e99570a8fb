#pragma once

namespace vellaro {

// What the direct access mode holds back while no switch is held, and lets play on a hold:
// the media control for files, the CD device for the music CD.
class PlayHold {
  public:
    virtual ~PlayHold() = default;
    virtual bool playing() = 0;
    virtual bool paused() = 0;
    virtual void pause() = 0;
    virtual void play() = 0;
};

}  // namespace vellaro
