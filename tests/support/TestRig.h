#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "FakeCdDevice.h"
#include "FakeClock.h"
#include "FakeJoysticks.h"
#include "Fakes.h"
#include "ScriptedEventLoop.h"
#include "app/Platform.h"
#include "settings/AppConfig.h"

namespace vellaro {
class Vellaro;
}

namespace vellaro::test {

// Every fake the window needs, wired into a Platform, with the application directory in a
// fresh temporary folder seeded from the built application directory.
struct TestRig {
    TestRig();
    ~TestRig();

    Platform platform();
    // vellaro.conf of the application directory as main reads it, before the window is made.
    AppConfig loadedConfig() const;
    // A window on this rig, given loadedConfig(); load() is left to the test.
    std::unique_ptr<Vellaro> makeWindow();
    // Removes every playlist of the application directory.
    void removeAllPlaylists();

    FakeClock clock;
    RecordingExit exit;
    ScriptedEventLoop events{clock, exit};
    FakeMessageBoxes messages;
    FakeFileChooser files;
    FakeShellOpen shell;
    FakeMediaEngine media{clock};
    FakeMediaProbe probe;
    FakeSpeechEngine speech{clock};
    FakeMixer mixer;
    FakeCdDevice cd;  // an empty drive until a test puts a disc in
    FakeJoysticks joysticks;
    QString appDir;
    // While false the media layer has not started: what waits for it is kept here.
    bool mediaReady = true;
    std::vector<std::function<void()>> waitingForMedia;

  private:
    struct Dir;
    std::unique_ptr<Dir> dir_;
};

}  // namespace vellaro::test
