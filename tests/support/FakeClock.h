#pragma once

#include "platform/Clock.h"

namespace vellaro::test {

class FakeClock final : public Clock {
  public:
    double now() const override { return t; }
    double t = 1000.0;
};

}  // namespace vellaro::test
