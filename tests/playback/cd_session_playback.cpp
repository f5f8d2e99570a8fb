// The whole music-CD session on a CD image through libcdio and GStreamer, heard at the private
// sound server's sink: the CD is chosen in the picker, track 1 plays, Skip starts track 2, and
// Quit silences the disc. Everything else of the window runs on the fakes, in real time.
#include <QLabel>
#include <QListWidget>
#include <QTest>
#include <functional>
#include <memory>

#include "CdLevels.h"
#include "Input.h"
#include "ListRows.h"
#include "PlayerPictures.h"
#include "SinkRecorder.h"
#include "TestRig.h"
#include "app/Vellaro.h"
#include "media/CdioCdDevice.h"
#include "platform/Clock.h"
#include "platform/EventLoop.h"
#include "playback/PlaylistPickerPanel.h"
#include "settings/OptionsFile.h"
#include "skins/PlayerScreen.h"

using namespace vellaro;
using namespace vellaro::test;

namespace {

constexpr int kFrameMs = 10;
// Left out at the start of what is measured: the start of the sound and the recorder's lag.
constexpr double kSettle = 0.25;
// Every track lasts a second: track 1 is left, and track 2 heard, well before its end.
constexpr double kSkipAfter = 0.55;
constexpr double kQuitAfter = 0.7;

// The loops' yields on the real clock; a hook runs at each waiting pass, and the program's end
// unwinds the loops back to the test.
class RealTimeLoop final : public EventLoop {
  public:
    RealTimeLoop(const Clock& clock, const RecordingExit& exit) : clock_(clock), exit_(exit) {}

    void yield() override {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        check();
    }
    void waitForEvent(double) override {
        QTest::qWait(kFrameMs);
        if (onPass)
            onPass();
        check();
    }

    std::function<void()> onPass;
    double deadline = 0;

  private:
    void check() const {
        if (exit_.ended())
            throw ProgramEnded();
        if (clock_.now() > deadline)
            throw ScenarioTimeout();
    }

    const Clock& clock_;
    const RecordingExit& exit_;
};

qsizetype samples(double seconds) {
    return qsizetype(seconds * SinkRecorder::kRate);
}

}  // namespace

class CdSessionPlaybackTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void choosePlaySkipAndQuit();
};

void CdSessionPlaybackTest::choosePlaySkipAndQuit() {
    // The tracks are told apart by level, which holds because the recorder puts the sink at
    // full volume.
    std::unique_ptr<SinkRecorder> recorder;
    recordTestSink(recorder);
    if (QTest::currentTestFailed())
        return;

    TestRig rig;
    writePlayerPictures(rig.appDir);
    Options options = defaultOptions();
    options.AccessMode = 3;
    options.Synth = 0;
    QVERIFY(writeOptionsFile(rig.appDir, options).isEmpty());
    SteadyClock clock;
    RealTimeLoop loop(clock, rig.exit);
    loop.deadline = clock.now() + 30;
    CdioCdDevice drive(QStringLiteral(VELLARO_CD_IMAGES "/disc.cue"));
    Vellaro w({clock, loop, rig.messages, rig.files, rig.shell, rig.exit, rig.media, rig.probe,
               rig.speech, rig.mixer, drive, rig.joysticks, rig.appDir},
              rig.loadedConfig());
    w.showAndActivate();
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));

    enum class Phase { Choose, Start, Skip, Quit, Done } phase = Phase::Choose;
    QStringList offered;
    QString firstLabel, secondLabel;
    int trackAtQuit = 0;
    qsizetype started = 0, skipped = 0, quit = 0;
    double phaseStart = 0;
    auto next = [&](Phase to) {
        phase = to;
        phaseStart = clock.now();
    };
    loop.onPass = [&] {
        const double inPhase = clock.now() - phaseStart;
        switch (phase) {
            case Phase::Choose:
                if (w.framePickPlaylist->isVisible()) {
                    offered = itemsOf(w.framePickPlaylist->ListPickPlaylist);
                    tapKey(Qt::Key_Return);
                    next(Phase::Start);
                }
                break;
            case Phase::Start:
                if (drive.state() == CdPlayState::Playing) {
                    started = recorder->position();
                    next(Phase::Skip);
                }
                break;
            case Phase::Skip:
                if (inPhase > kSkipAfter) {
                    firstLabel = w.player().parts().LabPlaying->text();
                    skipped = recorder->position();
                    mouseDown(w.player().parts().PicButSkip);
                    mouseUp(w.player().parts().PicButSkip);
                    next(Phase::Quit);
                }
                break;
            case Phase::Quit:
                if (inPhase > kQuitAfter) {
                    secondLabel = w.player().parts().LabPlaying->text();
                    trackAtQuit = drive.currentTrack();
                    quit = recorder->position();
                    next(Phase::Done);
                    w.quitProgram();
                }
                break;
            case Phase::Done:
                break;
        }
    };
    try {
        w.session().cmdPlayAllClick();
    } catch (const ProgramEnded&) {
    }
    QCOMPARE(phase, Phase::Done);
    QCOMPARE(offered.value(0), QStringLiteral("Music CD"));
    QCOMPARE(firstLabel, QStringLiteral("Now Playing: Music CD Track 1"));
    QCOMPARE(secondLabel, QStringLiteral("Now Playing: Music CD Track 2"));
    QCOMPARE(trackAtQuit, 2);
    QCOMPARE(drive.state(), CdPlayState::Stopped);

    QTest::qWait(kSinkDrainMs);
    QCOMPARE(cdTrackHeard(*recorder, started + samples(kSettle), skipped), 1);
    QCOMPARE(cdTrackHeard(*recorder, skipped + samples(kSettle), quit), 2);
    // Quit silenced the disc.
    verifyQuietFromNowOn(*recorder);
}

QTEST_MAIN(CdSessionPlaybackTest)
#include "cd_session_playback.moc"
