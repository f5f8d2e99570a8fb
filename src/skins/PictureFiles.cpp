#include "skins/PictureFiles.h"

#include <QLatin1String>
#include <array>

#include "skins/Buttons.h"

namespace vellaro {

namespace {
// The part that names each button, by code; index 0 is unused.
constexpr std::array<QLatin1String, kLastButtonCode + 1> kButtonStems = {
    QLatin1String(),
    QLatin1String("pause"),
    QLatin1String("skip"),
    QLatin1String("rewind"),
    QLatin1String("previous"),
    QLatin1String("playlist"),
    QLatin1String("skins"),
    QLatin1String("exit"),
    QLatin1String("raise_volume"),
    QLatin1String("lower_volume"),
};

QString buttonStem(qint16 code) {
    Q_ASSERT(isButtonCode(code));
    return QLatin1String("metro_") + kButtonStems[code] + QLatin1String("_button");
}
}  // namespace

QString skinPictureFile(qint16 skin) {
    return QLatin1String("vellaro_big") + QString::number(skin) + QLatin1String(".jpg");
}

QString buttonPictureFile(qint16 code) {
    return buttonStem(code) + QLatin1String(".jpg");
}

QString buttonTwinPictureFile(qint16 code) {
    return buttonStem(code) + QLatin1String("_active.jpg");
}

QString playFromPausePictureFile() {
    return QStringLiteral("metro_play_button.jpg");
}

}  // namespace vellaro
