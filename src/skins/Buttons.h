#pragma once

#include <QLatin1String>
#include <QtGlobal>

#include "settings/Options.h"

namespace vellaro {

// The in-memory ControlBut entries, 1..6: Skip, Replay, Previous, Change Playlist, Pause,
// Change Skin; 1 means the button is shown. Entries 7 and 8, Raise Volume and Lower Volume, are
// never in the settings file: vellaro.conf's VolumeButtons sets them.
using ControlButtons = decltype(Options::ControlBut);

// Button codes as ActionCode holds them; 0 means no button. The scan and the slot packing both
// go through the buttons in this order.
inline constexpr qint16 kButtonPause = 1;
inline constexpr qint16 kButtonSkip = 2;
inline constexpr qint16 kButtonReplay = 3;
inline constexpr qint16 kButtonPrevious = 4;
inline constexpr qint16 kButtonChangePlaylist = 5;
inline constexpr qint16 kButtonChangeSkin = 6;
inline constexpr qint16 kButtonExit = 7;
// The seven transport buttons of every player, Exit the last.
inline constexpr qint16 kButtonCount = 7;
// Optional, after Exit in the scan, in free space of the skin.
inline constexpr qint16 kButtonRaiseVolume = 8;
inline constexpr qint16 kButtonLowerVolume = 9;
// Every button code, the volume buttons included, runs from 1 to this.
inline constexpr qint16 kLastButtonCode = kButtonLowerVolume;

// The resume picture of the pause screen behaves like a button with this code in HoverButton.
inline constexpr qint16 kResumePictureCode = 99;
inline constexpr int kResumeWord = 17;  // LangText entry, "Play"

// What a click on a button sets besides ActionCode and SwitchSelect.
enum class ClickFlag { None, PlaylistChangeRequested, QuitClicked };

struct ButtonInfo {
    qint16 code;
    int controlBut;  // its ControlBut entry; 0 for Exit, which is always shown
    int word;        // its LangText entry
    QLatin1String picture;
    QLatin1String twin;  // the highlighted twin, laid exactly over the picture
    ClickFlag clickFlag;
};

bool isButtonCode(qint16 code);

// The row of a button code 1..7.
const ButtonInfo& buttonInfo(qint16 code);

// Whether the button of `code` is shown; Exit always is, anything that is no button never.
bool buttonShown(qint16 code, const ControlButtons& controlBut);

// The direct and latch modes (4 and 5) run without Pause and Change Playlist: their entries are
// cleared in the in-memory copy only, so the settings file keeps the carer's choice.
void hideDirectModeButtons(ControlButtons& controlBut, qint16 accessMode);

// Shows or hides the two volume buttons, in the in-memory copy.
void showVolumeButtons(ControlButtons& controlBut, bool shown);

}  // namespace vellaro
