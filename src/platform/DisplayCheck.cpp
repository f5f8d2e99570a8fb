#include "platform/DisplayCheck.h"

#include <QStringList>

#include <unistd.h>
#include <cstdio>

namespace vellaro {
namespace {

QtMessageHandler qtHandler = nullptr;

// The display settings that were tried, as "DISPLAY=:5, QT_QPA_PLATFORM=xcb".
QString displaySettings() {
    QStringList set;
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        const QString value = qEnvironmentVariable(name);
        if (!value.isEmpty())
            set.append(QString::fromLatin1(name) + QLatin1Char('=') + value);
    }
    return set.join(QStringLiteral(", "));
}

QString plainLine(const QString& message) {
    return QStringLiteral("vellaro: ") + message + QLatin1Char('\n');
}

void endWithoutDisplay [[noreturn]] (const QString& message) {
    std::fputs(qPrintable(plainLine(message)), stderr);
    std::fflush(nullptr);
    // Qt is half built: nothing of it may run on the way out.
    ::_exit(1);
}

// Qt's only fatal message while the application object is built is that no platform started.
void onOpeningMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type != QtFatalMsg) {
        if (qtHandler)
            qtHandler(type, context, text);
        return;
    }
    const QString tried = displaySettings();
    endWithoutDisplay(tried.isEmpty()
                          ? QStringLiteral("the display could not be opened.")
                          : QStringLiteral("the display could not be opened (%1).").arg(tried));
}

}  // namespace

std::optional<QString> missingDisplayMessage() {
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") ||
        !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return std::nullopt;
    return plainLine(QStringLiteral(
        "no display found: neither DISPLAY nor WAYLAND_DISPLAY is set. Start vellaro from a "
        "desktop session."));
}

DisplayOpening::DisplayOpening() {
    qtHandler = qInstallMessageHandler(onOpeningMessage);
}

void DisplayOpening::opened() {
    if (!open_)
        return;
    open_ = false;
    qInstallMessageHandler(qtHandler);
}

}  // namespace vellaro
