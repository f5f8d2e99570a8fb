#pragma once

namespace vellaro {

// Seconds as the polling loops read them. Only differences of two readings mean anything.
class Clock {
  public:
    virtual ~Clock() = default;
    virtual double now() const = 0;
};

// A monotonic clock, so that no wait freezes when the wall clock passes midnight or is set.
class SteadyClock final : public Clock {
  public:
    double now() const override;
};

}  // namespace vellaro
