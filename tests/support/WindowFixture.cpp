#include "WindowFixture.h"

#include <QTest>

#include "PlayerPictures.h"
#include "app/MainMenuPanel.h"
#include "app/Vellaro.h"
#include "settings/OptionsFile.h"

namespace vellaro::test {

WindowFixture::WindowFixture(const Options& options) {
    writePlayerPictures(rig.appDir);
    if (!writeOptionsFile(rig.appDir, options).isEmpty())
        qFatal("cannot write the test settings");
    w = rig.makeWindow();
    w->showAndActivate();
    w->activateWindow();
    if (!QTest::qWaitForWindowActive(w.get()))
        qFatal("the test window did not become active");
    w->settings().loadOptions();
}

WindowFixture::~WindowFixture() = default;

PlayerScreen& WindowFixture::player() {
    return w->player();
}

RunState& WindowFixture::state() {
    return w->state();
}

AppConfig& WindowFixture::config() {
    return w->config();
}

Options& WindowFixture::options() {
    return w->options();
}

PlaySession& WindowFixture::session() {
    return w->session();
}

Scanner& WindowFixture::scanner() {
    return w->scanner();
}

Transport& WindowFixture::transport() {
    return w->transport();
}

QWidget& WindowFixture::window() {
    return *w;
}

ExitConfirmation& WindowFixture::exitConfirmation() {
    return w->exitConfirmation();
}

QPushButton& WindowFixture::playButton() {
    return *w->FrameMainMenu->CmdPlayAll;
}

QWidget& WindowFixture::mainMenu() {
    return *w->FrameMainMenu;
}

PlaylistPickerPanel& WindowFixture::playlistPicker() {
    return *w->framePickPlaylist;
}

ExitConfirmationPanel& WindowFixture::exitQuestion() {
    return *w->FrameQuitYesNo;
}

void WindowFixture::clearMediaLog() {
    rig.media.calls.clear();
    rig.media.callTimes.clear();
}

}  // namespace vellaro::test
