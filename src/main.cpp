#include <QApplication>
#include <QDir>
#include <QFileInfo>

#include "app/AppDirectory.h"
#include "app/EventTrace.h"
#include "app/Vellaro.h"
#include "platform/Clock.h"
#include "platform/DesktopShellOpen.h"
#include "platform/ProgramExit.h"
#include "platform/QtEventLoop.h"
#include "platform/QtMessageBoxes.h"
#include "playback/CdioCdDevice.h"
#include "playback/GstMediaEngine.h"
#include "speech/EspeakSpeechEngine.h"
#include "volume/PulseMixer.h"

int main(int argc, char** argv) {
    using namespace vellaro;
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("vellaro"));
    EventTrace::installFromEnvironment();

    const QString programDir = QCoreApplication::applicationDirPath();
    const QString appDir = applicationDirectory(
        programDir, QFileInfo(QCoreApplication::applicationFilePath()).fileName(),
        QFileInfo(programDir).isWritable(), qEnvironmentVariable("XDG_DATA_HOME"),
        QDir::homePath());

    SteadyClock clock;
    QtEventLoop events;
    QtMessageBoxes messages(nullptr);
    DesktopShellOpen shell;
    ProcessExit exit;
    GstMediaEngine media;
    EspeakSpeechEngine speech;
    PulseMixer mixer;
    CdioCdDevice cd;

    Vellaro window({clock, events, messages, shell, exit, media, speech, mixer, cd, appDir});
    if (!window.Load())
        return 0;
    window.ShowAndActivate();
    return QApplication::exec();
}
