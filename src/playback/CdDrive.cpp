#include "playback/CdDrive.h"

namespace vellaro {

std::optional<int> cdTrackCount() {
    return std::nullopt;
}

}  // namespace vellaro
