#pragma once

#include <optional>

namespace vellaro {

// The number of tracks of the disc in the drive, or nothing when no disc answers. The picker
// offers the music-CD line only when a disc answers. No drive is driven yet, so none does.
std::optional<int> cdTrackCount();

}  // namespace vellaro
