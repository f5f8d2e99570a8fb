#pragma once

#include <QtGlobal>
#include <optional>

namespace vellaro {

class Mixer;
class MessageBoxes;

// Remembers the speaker volume found at start-up and puts it back when the program ends.
class MasterVolume {
  public:
    MasterVolume(Mixer& mixer, MessageBoxes& messages) : mixer_(mixer), messages_(messages) {}

    void OpenMixer();
    void ReadVolume();
    void RestoreVolume();

    std::optional<quint32> SavedVolume() const { return saved_; }

  private:
    Mixer& mixer_;
    MessageBoxes& messages_;
    bool open_ = false;
    // Empty until a reading succeeded: writing back a volume never read would mute the speakers.
    std::optional<quint32> saved_;
};

}  // namespace vellaro
