#include "platform/DesktopShellOpen.h"

#include <QProcess>

namespace vellaro {

void DesktopShellOpen::openDocument(const QString& path, std::function<void()> noProgram) {
    // xdg-open itself rather than QDesktopServices, which starts it detached and so reports
    // success even when xdg-open then finds no program for the file: only xdg-open's status
    // tells. The path is an argument, never part of a shell string. The opener may wait for the
    // program it started; nothing here waits for the opener.
    auto* opener = new QProcess;
    opener->setProgram(QStringLiteral("xdg-open"));
    opener->setArguments({path});
    opener->setProcessChannelMode(QProcess::ForwardedChannels);
    opener->setStandardInputFile(QProcess::nullDevice());
    auto failed = [noProgram = std::move(noProgram)] {
        if (noProgram)
            noProgram();
    };
    QObject::connect(opener, &QProcess::finished, opener,
                     [opener, failed](int code, QProcess::ExitStatus status) {
                         if (status != QProcess::NormalExit || code != 0)
                             failed();
                         opener->deleteLater();
                     });
    QObject::connect(opener, &QProcess::errorOccurred, opener,
                     [opener, failed](QProcess::ProcessError error) {
                         if (error != QProcess::FailedToStart)
                             return;
                         failed();
                         opener->deleteLater();
                     });
    opener->start();
}

}  // namespace vellaro
