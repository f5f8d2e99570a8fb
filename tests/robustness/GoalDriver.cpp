#include "GoalDriver.h"

#include "Input.h"
#include "SessionFixture.h"
#include "access/ExitConfirmationPanel.h"
#include "base/RunState.h"
#include "playback/PlaylistPickerPanel.h"
#include "skins/Buttons.h"
#include "skins/PlayerScreen.h"

namespace vellaro::test {

void GoalDriver::start(double delay) {
    f_.rig.events.after(delay, [this] { look(); });
}

void GoalDriver::look() {
    PlayerScreen& p = f_.player();
    if (f_.exitQuestion().isVisible()) {
        if (f_.exitQuestion().PicNoOffYesOn->isVisible())
            tapKey(Qt::Key_Return);
        else if (mode_ == 1)
            tapKey(Qt::Key_Space);
    } else if (f_.playlistPicker().isVisible()) {
        tapKey(Qt::Key_Return);
    } else if (p.isVisible() && p.parts().FramePaused->isVisible()) {
        if (scanning())
            tapKey(Qt::Key_Return);
        else
            click(p.parts().PicPlayFromPause);
    } else if (p.isVisible()) {
        // The direct mode plays only while held; its clicks need no hold.
        if (mode_ == 4 && !f_.state().SpaceHeld)
            keyDown(Qt::Key_Space);
        pursue(skipped ? kButtonExit : kButtonSkip);
    }
    f_.rig.events.after(interval, [this] { look(); });
}

void GoalDriver::pursue(qint16 target) {
    const RunState& s = f_.state();
    if (!scanning()) {
        click(f_.player().normalPicture(target));
    } else if (s.ActionCode != target) {
        if (mode_ == 1)
            tapKey(Qt::Key_Space);
        return;
    } else {
        tapKey(Qt::Key_Return);
    }
    skipped = true;
}

}  // namespace vellaro::test
