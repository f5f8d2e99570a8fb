#pragma once

#include <QtGlobal>
#include <optional>

namespace vellaro {

// The desktop's master output volume. Values are the sound server's own scale.
class Mixer {
  public:
    virtual ~Mixer() = default;
    virtual bool open() = 0;
    // One value for the whole output.
    virtual std::optional<quint32> readVolume() = 0;
    // Sets every channel of the output to the value; false when it could not be set.
    virtual bool writeVolume(quint32 value) = 0;
};

}  // namespace vellaro
