#pragma once

#include <optional>

#include "volume/Mixer.h"

namespace vellaro {

class MessageBoxes;

// Remembers the speaker volume found at start-up and puts it back when the program ends, on
// the output it was read from.
class MasterVolume {
  public:
    MasterVolume(Mixer& mixer, MessageBoxes& messages) : mixer_(mixer), messages_(messages) {}

    void openMixer();
    void readVolume();
    void restoreVolume();

  private:
    Mixer& mixer_;
    MessageBoxes& messages_;
    bool open_ = false;
    // Empty until a reading succeeded: writing back a volume never read would mute the speakers.
    std::optional<OutputVolume> saved_;
};

}  // namespace vellaro
