#include "skins/BarAnimation.h"

#include <algorithm>
#include <cmath>

namespace vellaro {

namespace {
constexpr qint16 kTurnMargin = 5;

qint16 wholePart(float value) {
    return static_cast<qint16>(std::floor(value));
}

// Nearest whole number, an exact half to the even neighbour.
int rounded(double value) {
    return static_cast<int>(std::nearbyint(value));
}
}  // namespace

BarAnimation::BarAnimation(double width, double height, RandomSource& random)
    : width_(width), height_(height) {
    for (int i = 1; i <= kBarCount; ++i) {
        colour_[i].red = static_cast<qint16>(wholePart(random.next() * 250.0f) + 1);
        colour_[i].green = static_cast<qint16>(wholePart(random.next() * 250.0f) + 1);
        colour_[i].blue = static_cast<qint16>(wholePart(random.next() * 250.0f) + 1);
    }
    const auto span = static_cast<float>(height_ - 1);
    for (int i = 1; i <= kBarCount; ++i) {
        level_[i] = static_cast<qint16>(wholePart(span * random.next()) + 1);
    }
    for (int i = 1; i <= kBarCount; ++i) {
        // -1, 0 or +1, and 0 counts as -1: bars start upwards twice as often.
        const qint16 s = static_cast<qint16>(wholePart(random.next() * 3.0f + 1.0f) - 2);
        step_[i] = s == 0 ? qint16(-1) : s;
    }
}

double BarAnimation::columnStride() const {
    // A picture narrower than 10 twips would give a stride of 0 and no progress.
    return std::max(rounded(width_ / kBarCount), 1);
}

int BarAnimation::columnCount() const {
    const int w = rounded(width_);
    if (w < 1)
        return 0;
    return (w - 1) / static_cast<int>(columnStride()) + 1;
}

void BarAnimation::advance(int steps) {
    for (int n = 0; n < steps; ++n)
        advanceOnce();
}

void BarAnimation::advanceOnce() {
    // Columns beyond the twentieth reuse bar 20, which then moves once for each of them.
    const int columns = columnCount();
    for (int c = 1; c <= columns; ++c) {
        const int bar = std::min(c, kBarCount);
        level_[bar] = static_cast<qint16>(level_[bar] + step_[bar]);
        if (level_[bar] < kTurnMargin)
            step_[bar] = 1;
        if (level_[bar] > height_ - kTurnMargin)
            step_[bar] = -1;
    }
}

QList<BarColumn> BarAnimation::columns() const {
    QList<BarColumn> out;
    const int count = columnCount();
    const double stride = columnStride();
    for (int c = 1; c <= count; ++c) {
        const int bar = std::min(c, kBarCount);
        const double x = 1 + (c - 1) * stride;
        out.append({x, x + width_ / kBarCount, level_[bar], bar});
    }
    return out;
}

void StepPacer::restart(double now) {
    last_ = now;
    owed_ = 0;
}

int StepPacer::takeDue(double now) {
    owed_ += std::max(now - last_, 0.0) * stepsPerSecond_;
    last_ = now;
    const double whole = std::floor(owed_);
    if (whole > maxSteps_) {
        owed_ = 0;
        return maxSteps_;
    }
    owed_ -= whole;
    return static_cast<int>(whole);
}

bool FramePacer::takeDue(double now) {
    if (now < next_)
        return false;
    constexpr double frame = 1 / kFramesPerSecond;
    next_ = now - next_ < frame ? next_ + frame : now + frame;
    return true;
}

}  // namespace vellaro
