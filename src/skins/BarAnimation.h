#pragma once

#include <QList>
#include <QtGlobal>
#include <array>

#include "platform/RandomSource.h"

namespace vellaro {

struct BarColour {
    qint16 red = 0;
    qint16 green = 0;
    qint16 blue = 0;
};

// One column of a frame, in twips within the song picture: black from 1 down to `top`, then the
// bar's colour from `top` down to the picture's bottom.
struct BarColumn {
    double left = 0;
    double right = 0;
    qint16 top = 0;
    int bar = 0;  // 1..20
};

// The twenty bars shown while a song plays. Each step moves every bar's top by one twip and
// turns it back 5 twips from the top and the bottom edge.
class BarAnimation {
  public:
    static constexpr int kBarCount = 20;

    // The set-up draws, in their fixed order: all colours, then all levels, then all steps.
    BarAnimation(double width, double height, RandomSource& random);

    // Moves the bars on by `steps` one-twip steps, each as one frame of the classic animation
    // moves them.
    void advance(int steps);

    // The columns to paint for the present state, left to right.
    QList<BarColumn> columns() const;

    BarColour colour(int bar) const { return colour_[bar]; }
    qint16 level(int bar) const { return level_[bar]; }
    qint16 step(int bar) const { return step_[bar]; }

  private:
    void advanceOnce();
    int columnCount() const;
    double columnStride() const;

    double width_;
    double height_;
    // Bars 1..20; index 0 is unused.
    std::array<BarColour, kBarCount + 1> colour_{};
    std::array<qint16, kBarCount + 1> level_{};
    std::array<qint16, kBarCount + 1> step_{};
};

// Turns elapsed time into whole animation steps, so that the bars move at the same speed
// whatever the frame rate. The fraction of a step left over carries into the next call.
class StepPacer {
  public:
    // About five seconds for a bar to cross the 4200-twip song picture.
    static constexpr double kBarStepsPerSecond = 840;
    // A stall (a nested screen, a slow frame) never makes the bars leap by more than this.
    static constexpr int kMaxSteps = 84;

    explicit StepPacer(double stepsPerSecond = kBarStepsPerSecond, int maxSteps = kMaxSteps)
        : stepsPerSecond_(stepsPerSecond), maxSteps_(maxSteps) {}

    void restart(double now);
    int takeDue(double now);

  private:
    double stepsPerSecond_;
    int maxSteps_;
    double last_ = 0;
    double owed_ = 0;
};

// When the next frame of the bars is due. Thirty frames a second: the bars cross the picture in
// about five seconds, so a frame moves a bar by about two pixels at the usual density, which
// reads as smooth, and each frame costs half of what sixty would.
class FramePacer {
  public:
    static constexpr double kFramesPerSecond = 30;

    // The next frame is due at once.
    void restart(double now) { next_ = now; }
    // A clock reading by which the loop must wake for the next frame.
    double nextDue() const { return next_; }
    // True when a frame is due; the one after it is then due a frame later, or a frame from now
    // after a stall, so that a late loop never paints frames in a burst.
    bool takeDue(double now);

  private:
    double next_ = 0;
};

}  // namespace vellaro
