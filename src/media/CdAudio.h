#pragma once

#include <QString>

#include "media/CdCommand.h"
#include "media/CdDevice.h"

namespace vellaro {

// The "cdaudio" device of the multimedia command interface: takes its command strings and
// answers with a return code and a reply, working on a CD drive.
//
// Positions always count in tracks, so the time-format command only has to be accepted.
// "mode" answers "playing", "paused" or "stopped" from the play state alone, without reading
// the disc, so that a play loop may ask at every pass.
// "number of tracks" counts up to the last audio track, so that a data track at the end of an
// enhanced CD is never offered for play, and a play range skips data tracks at either end.
class CdAudio {
  public:
    explicit CdAudio(CdDevice& device) : device_(device) {}

    // 0 or a CdResult. `reply` may be null; it is set to the reply text, which is empty when
    // the command has none or failed.
    int send(const QString& command, QString* reply = nullptr);

  private:
    int run(const CdCommand& command, QString* reply);
    int play(const CdDisc& disc, const CdCommand& command);

    CdDevice& device_;
    bool open_ = false;
};

}  // namespace vellaro
