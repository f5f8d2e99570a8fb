#include "access/Joysticks.h"

namespace vellaro {

QString joystickStatusLine(const JoystickStatus& status) {
    if (!status.enabled)
        return QStringLiteral("Joystick switch boxes are not read (turned off).");
    QString line = status.inUse.isEmpty() ? QStringLiteral("No joystick switch box found.")
                                          : QStringLiteral("Joystick switch box in use: %1.")
                                                .arg(status.inUse.join(QStringLiteral(", ")));
    if (!status.denied.isEmpty())
        line += QStringLiteral(
                    " This user may not read %1: add the user to the \"input\" group "
                    "(sudo adduser USER input, then log in again), or give the switch box a "
                    "udev rule that lets the user read it.")
                    .arg(status.denied.join(QStringLiteral(", ")));
    return line;
}

}  // namespace vellaro
