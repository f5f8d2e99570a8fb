#include "PlayerFixture.h"

#include "FileBytes.h"
#include "ShownButtons.h"
#include "app/MainMenuPanel.h"
#include "app/Vellaro.h"
#include "media/MediaPlayerControl.h"
#include "settings/OptionsFile.h"
#include "skins/PlayerScreen.h"

namespace vellaro::test {

Options playerOptions(qint16 accessMode, qint16 auditScan, const QList<int>& shownEntries) {
    Options o = defaultOptions();
    o.AccessMode = accessMode;
    o.AuditScan = auditScan;
    o.ControlBut = shownButtons(shownEntries);
    return o;
}

PlayerFixture::PlayerFixture(const Options& options) : WindowFixture(options) {
    w->FrameMainMenu->hide();
    w->FramePlayer->show();
    w->player().parts().PicSkin->show();
    player().showButtons();
    // Keys go to the focused control: a hidden menu button keeping the focus would take them.
    w->player().parts().PicSkin->setFocus(Qt::OtherFocusReason);

    clearMediaLog();
    rig.speech.spoken.clear();
    rig.speech.stops = 0;
    // A wait that never ends, or one that never waits, fails the test instead of hanging it.
    rig.events.limit = rig.clock.t + 600;
    rig.events.yieldsPerWaitLimit = 100;
}

void PlayerFixture::playSong(const QString& name) {
    w->MediaControl->setFileName(rig.appDir + QLatin1Char('/') + name);
    w->MediaControl->play();
    clearMediaLog();
}

QByteArray PlayerFixture::optionsFileBytes() const {
    return fileBytes(optionsFilePath(rig.appDir));
}

}  // namespace vellaro::test
