#pragma once

#include <QtGlobal>
#include <random>

namespace vellaro {

// Numbers in [0, 1), one fresh number per call, in single precision as the draws use them.
class RandomSource {
  public:
    virtual ~RandomSource() = default;
    virtual float next() = 0;
};

class SeededRandom final : public RandomSource {
  public:
    // Random play order seeds this from the clock at each player start, so every start of a
    // playlist gets a new order.
    void seed(quint32 value) { engine_.seed(value); }
    float next() override;

  private:
    std::mt19937 engine_;
};

}  // namespace vellaro
