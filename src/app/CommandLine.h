#pragma once

#include <QString>
#include <QStringList>

namespace vellaro {

// What the arguments ask for. Read before the application object exists, so that --help and
// --version answer on a terminal with no display.
struct CommandLineAnswer {
    enum Action { Run, Print, Refuse };
    Action action = Run;
    // For Print, the text for standard output; for Refuse, the text for standard error.
    QString text;
    int exitStatus = 0;
};

// `arguments` without the program's name. Qt's own window-system options pass through to it.
CommandLineAnswer readCommandLine(const QStringList& arguments);

}  // namespace vellaro
