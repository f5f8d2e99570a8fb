#pragma once

#include <QtGlobal>

namespace vellaro::test {

struct SessionFixture;

// A switch user with a plan, in any access mode: take the first playlist, skip the entry, then
// leave through Exit, answering Yes if asked. It looks at the screen every `interval` seconds
// and presses what that mode needs next (Space to step, Enter to select, a click on a picture),
// or waits for the timed scan. Once the session is over it has nothing left to look at.
class GoalDriver {
  public:
    GoalDriver(SessionFixture& f, qint16 mode) : f_(f), mode_(mode) {}
    // Starts looking `delay` seconds from now.
    void start(double delay = 0);

    bool skipped = false;  // the Skip has been chosen; Exit is next
    double interval = 0.15;

  private:
    void look();
    void pursue(qint16 target);
    bool scanning() const { return mode_ == 1 || mode_ == 2; }

    SessionFixture& f_;
    qint16 mode_;
};

}  // namespace vellaro::test
