#pragma once

namespace vellaro {

struct Options;
struct RunState;
struct SwitchSettings;
class MediaPlayerControl;
class PollLoop;
class SessionRecorder;

// What every polling loop of a session works with: the loop that waits and tells the time, the
// run state that the switch handlers set, the settings, the switch timing of vellaro.conf, the
// session log, and the media control that plays, reached here rather than through the screen.
struct LoopContext {
    PollLoop& loop;
    RunState& state;
    Options& options;
    const SwitchSettings& switches;
    SessionRecorder& log;
    MediaPlayerControl& media;
};

}  // namespace vellaro
