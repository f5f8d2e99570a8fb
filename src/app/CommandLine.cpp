#include "app/CommandLine.h"

namespace vellaro {

namespace {

const QString kUsage = QStringLiteral(
    "Usage: vellaro [OPTION]\n"
    "A switch accessible music and movie player.\n"
    "\n"
    "  -h, --help       show this help and end\n"
    "  -V, --version    show the version and end\n"
    "\n"
    "Qt's -platform, -display, -style and -qwindowgeometry, each followed by a value,\n"
    "go to Qt. Everything else is set up from the program's own screens.\n");

// The window-system options QApplication takes off the arguments itself, each with a value.
bool isQtOptionWithValue(const QString& argument) {
    static const QStringList names = {QStringLiteral("-platform"), QStringLiteral("-display"),
                                      QStringLiteral("-style"), QStringLiteral("-qwindowgeometry")};
    return names.contains(argument);
}

CommandLineAnswer refused(const QString& why) {
    return {CommandLineAnswer::Refuse, QStringLiteral("vellaro: ") + why + u'\n' + kUsage, 2};
}

}  // namespace

CommandLineAnswer readCommandLine(const QStringList& arguments) {
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        if (a == QLatin1String("-h") || a == QLatin1String("--help"))
            return {CommandLineAnswer::Print, kUsage, 0};
        if (a == QLatin1String("-V") || a == QLatin1String("--version"))
            return {CommandLineAnswer::Print, QStringLiteral("vellaro " VELLARO_VERSION "\n"), 0};
        if (isQtOptionWithValue(a)) {
            if (++i == arguments.size())
                return refused(QStringLiteral("option '%1' needs a value").arg(a));
            continue;
        }
        if (a.startsWith(u'-'))
            return refused(QStringLiteral("unknown option '%1'").arg(a));
        return refused(QStringLiteral("unexpected argument '%1'").arg(a));
    }
    return {};
}

}  // namespace vellaro
