#include "PlayerFixture.h"

#include <QApplication>
#include <QFile>
#include <QTest>

#include "Input.h"
#include "PlayerPictures.h"
#include "app/MainMenuPanel.h"
#include "app/Vellaro.h"
#include "playback/MediaPlayerControl.h"
#include "settings/OptionsFile.h"
#include "skins/PlayerScreen.h"

namespace vellaro::test {

Options playerOptions(qint16 scanType, qint16 auditScan, std::initializer_list<int> shownEntries) {
    Options o = defaultOptions();
    o.ScanType = scanType;
    o.AuditScan = auditScan;
    o.ControlBut.fill(0);
    for (int entry : shownEntries)
        o.ControlBut[entry] = 1;
    return o;
}

PlayerFixture::PlayerFixture(const Options& options) {
    writePlayerPictures(rig.appDir);
    if (!writeOptionsFile(rig.appDir, options).isEmpty())
        qFatal("cannot write the test settings");
    w = rig.makeWindow();
    w->ShowAndActivate();
    w->activateWindow();
    if (!QTest::qWaitForWindowActive(w.get()))
        qFatal("the test window did not become active");
    w->settings().LoadOptions();

    w->FramePlaylistName->hide();
    w->FramePlayer->show();
    w->PicSkin->show();
    player().ShowButtons();
    // Keys go to the focused control: a hidden menu button keeping the focus would take them.
    w->PicSkin->setFocus(Qt::OtherFocusReason);

    clearMediaLog();
    rig.speech.spoken.clear();
    rig.speech.stops = 0;
    // A wait that never ends, or one that never waits, fails the test instead of hanging it.
    rig.events.limit = rig.clock.t + 600;
    rig.events.yieldsPerWaitLimit = 100;
}

PlayerFixture::~PlayerFixture() = default;

PlayerScreen& PlayerFixture::player() {
    return w->player();
}

RunState& PlayerFixture::state() {
    return w->state();
}

void PlayerFixture::playSong(const QString& name) {
    w->MP1->SetFileName(rig.appDir + QLatin1Char('/') + name);
    w->MP1->Play();
    clearMediaLog();
}

void PlayerFixture::clearMediaLog() {
    rig.media.calls.clear();
    rig.media.callTimes.clear();
}

QByteArray PlayerFixture::optionsFileBytes() const {
    QFile f(optionsFilePath(rig.appDir));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

void tapKey(int key) {
    keyDown(key);
    keyUp(key);
}

void click(QWidget* target) {
    mouseDown(target);
    mouseUp(target);
}

}  // namespace vellaro::test
