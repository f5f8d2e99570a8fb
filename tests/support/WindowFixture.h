#pragma once

#include <memory>

class QPushButton;
class QWidget;

#include "TestRig.h"
#include "settings/Options.h"

namespace vellaro {
class AppConfig;
class ExitConfirmation;
class ExitConfirmationPanel;
class PlayerScreen;
class PlaySession;
class PlaylistPickerPanel;
class Scanner;
class Transport;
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
    // vellaro.conf as the window holds it, and the screens a session can end on: so that a
    // test of the session need not see the whole window.
    AppConfig& config();
    Options& options();
    PlaySession& session();
    Scanner& scanner();
    Transport& transport();
    QWidget& window();
    QWidget& mainMenu();
    // The main menu's Play.
    QPushButton& playButton();
    PlaylistPickerPanel& playlistPicker();
    ExitConfirmationPanel& exitQuestion();
    ExitConfirmation& exitConfirmation();
    // Forgets the media calls made so far.
    void clearMediaLog();

    TestRig rig;
    std::unique_ptr<Vellaro> w;
};

}  // namespace vellaro::test
