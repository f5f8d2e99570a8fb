#include "media/StreamLevel.h"

#include <algorithm>
#include <cmath>

namespace vellaro {

double percentFactor(double percent) {
    const double part = std::clamp(percent, 0.0, 100.0) / 100.0;
    return part * part * part;
}

double streamFactor(const StreamLevel& level, double entryGainDb) {
    const double most = percentFactor(level.ceiling);
    const double gain = std::isfinite(entryGainDb) ? std::pow(10.0, entryGainDb / 20.0) : 1.0;
    return std::min(most, percentFactor(level.volume) * gain);
}

}  // namespace vellaro
