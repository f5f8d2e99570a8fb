#include "platform/RandomSource.h"

namespace vellaro {

float SeededRandom::next() {
    // 24 random bits fill a float's mantissa exactly, so the result never rounds up to 1
    // (std::uniform_real_distribution<float> can).
    constexpr float kScale = 1.0f / 16777216.0f;
    return static_cast<float>(engine_() >> 8) * kScale;
}

}  // namespace vellaro
