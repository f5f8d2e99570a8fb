#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QThreadPool>
#include <cstdio>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "access/EvdevJoysticks.h"
#include "app/AfterFirstPaint.h"
#include "app/AppDirectory.h"
#include "app/CommandLine.h"
#include "app/EventTrace.h"
#include "app/LayoutMigration.h"
#include "app/MainMenuPanel.h"
#include "app/ScreenCheck.h"
#include "app/ScreenScale.h"
#include "app/Vellaro.h"
#include "base/Twips.h"
#include "media/CdioCdDevice.h"
#include "media/GstMediaEngine.h"
#include "media/GstMediaProbe.h"
#include "platform/Clock.h"
#include "platform/DesktopShellOpen.h"
#include "platform/DisplayCheck.h"
#include "platform/GstStart.h"
#include "platform/ProgramExit.h"
#include "platform/QtEventLoop.h"
#include "platform/QtFileChooser.h"
#include "platform/QtMessageBoxes.h"
#include "platform/TerminationSignals.h"
#include "settings/AppConfig.h"
#include "speech/EspeakSpeechEngine.h"
#include "volume/PulseMixer.h"

namespace {
constexpr int kIdleDrawingThreadMs = 2000;
}  // namespace

int main(int argc, char** argv) {
    using namespace vellaro;
#if defined(__GLIBC__)
    // Blocks of 128 KiB and more get mappings of their own, returned to the system when freed.
    // Left to itself glibc raises that limit to the largest such block freed, so movie frames
    // (1.2 MB) come instead from the heaps of GStreamer's streaming threads, and each of those
    // heaps keeps up to twice that free at its top for good (malloc_trim leaves it too): the
    // resident size grew with each new thread through a loop of short movies.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    const CommandLineAnswer answer = readCommandLine(arguments);
    if (answer.action != CommandLineAnswer::Run) {
        std::fputs(qPrintable(answer.text),
                   answer.action == CommandLineAnswer::Print ? stdout : stderr);
        return answer.exitStatus;
    }
    if (auto missing = missingDisplayMessage()) {
        std::fputs(qPrintable(*missing), stderr);
        return 1;
    }
    DisplayOpening opening;
    QApplication app(argc, argv);
    opening.opened();
    // Qt's drawing splits big image scalings and conversions (the skin's pictures, at start and
    // on a change of skin) over a thread per core, which then idle for 30 s: through a movie
    // that follows they would be as many threads more, doing nothing.
    QThreadPool::globalInstance()->setExpiryTimeout(kIdleDrawingThreadMs);
    QCoreApplication::setApplicationName(QStringLiteral("vellaro"));
    // The desktop entry's id, by which a Wayland compositor finds the window's name and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(VELLARO_APP_ID));
    EventTrace::installFromEnvironment();

    const QString programDir = QCoreApplication::applicationDirPath();
    const AppFolders folders = applicationFolders(
        programDir, QFileInfo(programDir).isWritable(),
        [](const char* name) { return qEnvironmentVariable(name); }, QDir::homePath());
    migrateEarlierLayout(folders);
    folders.make();

    // Read once at start, here, and handed to the window. The factor is the program's one for
    // every twip, so it is set before any screen is made.
    AppConfig config(folders);
    config.load();
    if (config.display().ScaleToFit)
        scaleToFitScreen(*QGuiApplication::primaryScreen());

    SteadyClock clock;
    QtEventLoop events;
    QtMessageBoxes messages(nullptr);
    QtFileChooser files;
    DesktopShellOpen shell;
    ProcessExit exit;
    GstMediaEngine media;
    media.setLevelCacheFile(folders.cache + u'/' + AppFolders::levelCacheFileName());
    GstMediaProbe probe;
    EspeakSpeechEngine speech;
    PulseMixer mixer;
    CdioCdDevice cd;
    EvdevJoysticks joysticks;

    Vellaro window({clock, events, messages, files, shell, exit, media, probe, speech, mixer, cd,
                    joysticks, folders, gst_start::whenReady},
                   std::move(config));
    // On a first start GStreamer spends half a second building its registry: the main menu
    // shows first, and every user of the media layer waits for it.
    new AfterFirstPaint(*window.FrameMainMenu, [] { gst_start::inBackground(); });
    // From here on the volume may be read, so a signal must put it back as Quit does.
    TerminationSignals endingSignals([&](int signo) {
        exit.endBySignal(signo);
        window.quitProgram();
    });
    if (!window.load())
        return 0;
    window.showAndActivate();
    return QApplication::exec();
}
