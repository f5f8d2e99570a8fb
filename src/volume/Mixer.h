#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

namespace vellaro {

// A volume as read, with the output it was read from. Values are the sound server's own scale.
struct OutputVolume {
    // The sound server's name for the output, which it keeps across restarts and re-plugging.
    QString output;
    quint32 value = 0;

    bool operator==(const OutputVolume&) const = default;
};

// The desktop's output volume.
class Mixer {
  public:
    virtual ~Mixer() = default;
    virtual bool open() = 0;
    // One value for the whole of the default output.
    virtual std::optional<OutputVolume> readVolume() = 0;
    // Sets every channel of the output the volume was read from, wherever the default has
    // moved since; false when it could not be set, also when that output is gone.
    virtual bool writeVolume(const OutputVolume& volume) = 0;
};

}  // namespace vellaro
