#include "skins/Buttons.h"

#include <array>

namespace vellaro {

namespace {

using L = QLatin1String;

constexpr std::array<ButtonInfo, kLastButtonCode> kButtons = {{
    {kButtonPause, 5, 1, L("PicButPause"), L("PicButPauseOn"), ClickFlag::None},
    {kButtonSkip, 1, 2, L("PicButSkip"), L("PicButSkipOn"), ClickFlag::None},
    {kButtonReplay, 2, 3, L("PicButReplay"), L("PicButReplayOn"), ClickFlag::None},
    {kButtonPrevious, 3, 4, L("PicButPrevious"), L("PicButPreviousOn"), ClickFlag::None},
    {kButtonChangePlaylist, 4, 5, L("PicButPlaylist"), L("PicButPlaylistOn"),
     ClickFlag::PlaylistChangeRequested},
    {kButtonChangeSkin, 6, 8, L("PicButChangeSkin"), L("PicButChangeSkinOn"), ClickFlag::None},
    {kButtonExit, 0, 9, L("PicButQuit"), L("PicButQuitOn"), ClickFlag::QuitClicked},
    {kButtonRaiseVolume, 7, 6, L("PicButRaiseVolume"), L("PicButRaiseVolumeOn"), ClickFlag::None},
    {kButtonLowerVolume, 8, 7, L("PicButLowerVolume"), L("PicButLowerVolumeOn"), ClickFlag::None},
}};

}  // namespace

bool isButtonCode(qint16 code) {
    return code >= 1 && code <= kLastButtonCode;
}

const ButtonInfo& buttonInfo(qint16 code) {
    Q_ASSERT(isButtonCode(code));
    return kButtons[code - 1];
}

bool buttonShown(qint16 code, const ControlButtons& controlBut) {
    if (!isButtonCode(code))
        return false;
    const int entry = buttonInfo(code).controlBut;
    return entry == 0 || controlBut[entry] == 1;
}

void hideDirectModeButtons(ControlButtons& controlBut, qint16 accessMode) {
    if (accessMode != AccessMode::Direct && accessMode != AccessMode::Latch)
        return;
    controlBut[buttonInfo(kButtonChangePlaylist).controlBut] = 0;
    controlBut[buttonInfo(kButtonPause).controlBut] = 0;
}

void showVolumeButtons(ControlButtons& controlBut, bool shown) {
    for (qint16 code : {kButtonRaiseVolume, kButtonLowerVolume})
        controlBut[buttonInfo(code).controlBut] = shown ? 1 : 0;
}

}  // namespace vellaro
