#pragma once

#include <memory>

#include "TestRig.h"
#include "settings/Options.h"

namespace vellaro {
class PlayerScreen;
struct RunState;
class Vellaro;
}  // namespace vellaro

namespace vellaro::test {

// A window on fakes over these settings: the settings file written and read, the player's
// pictures at their shipped sizes in the application directory, and the window active so that
// focus events arrive. The player and play-session fixtures start from it.
struct WindowFixture {
    explicit WindowFixture(const Options& options);
    ~WindowFixture();

    PlayerScreen& player();
    RunState& state();
    // Forgets the media calls made so far.
    void clearMediaLog();

    TestRig rig;
    std::unique_ptr<Vellaro> w;
};

}  // namespace vellaro::test
