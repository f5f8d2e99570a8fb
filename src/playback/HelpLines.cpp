#include "playback/HelpLines.h"
#include "settings/Options.h"

namespace vellaro {

namespace {
QString stepScanningText() {
    return QStringLiteral("Option Chosen: 2 Switches - <Space> tabs     <Enter> selects");
}
QString timedScanningText() {
    return QStringLiteral("Option Chosen: 1 Switch - <Enter> selects");
}
QString pointerText() {
    return QStringLiteral("Option Chosen: Touch Window / Mouse");
}
}  // namespace

QString numberWithSignPlace(qint16 value) {
    return (value < 0 ? QString() : QStringLiteral(" ")) + QString::number(value);
}

QString playerModeText(qint16 accessMode, qint16 latchSeconds) {
    switch (accessMode) {
        case AccessMode::StepScan:
            return stepScanningText();
        case AccessMode::TimedScan:
            return timedScanningText();
        case AccessMode::Pointer:
            return pointerText();
        case AccessMode::Direct:
            return QStringLiteral(
                "Option Chosen: Direct - When the <Space> key or mouse is pressed, music plays, "
                "when released, music pauses");
        case AccessMode::Latch:
            return QStringLiteral(
                       "Option Chosen: Latch with Timer - When the <Space> or <Enter> key is "
                       "pressed, music plays for ") +
                   numberWithSignPlace(latchSeconds) +
                   QStringLiteral(" seconds and then automatically pause");
        default:
            return {};
    }
}

QString playerHelpLine(const QString& playlistName, qint16 accessMode, qint16 latchSeconds) {
    return QStringLiteral("Playlist Name: ") + playlistName + QStringLiteral("       ") +
           playerModeText(accessMode, latchSeconds);
}

QString pickerHelpLine(qint16 accessMode) {
    switch (accessMode) {
        case AccessMode::StepScan:
            return stepScanningText();
        case AccessMode::TimedScan:
            return timedScanningText();
        case AccessMode::Pointer:
            return pointerText();
        case AccessMode::Direct:
        case AccessMode::Latch:
            return QStringLiteral("Click on the playlist name to select");
        default:
            return {};
    }
}

}  // namespace vellaro
