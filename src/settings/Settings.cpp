#include "settings/Settings.h"

#include "app/Vellaro.h"
#include "platform/MessageBoxes.h"
#include "settings/OptionsFile.h"
#include "skins/PlayerScreen.h"

namespace vellaro {

void Settings::LoadOptions() {
    const OptionsReadResult read = readOptionsFile(window_.platform().appDir);
    window_.options() = read.options;
    window_.player().LoadButtonPictures();
}

void Settings::SaveOptions() {
    const QString failure = writeOptionsFile(window_.platform().appDir, window_.options());
    if (!failure.isEmpty())
        window_.platform().messages.show(failure);
}

void Settings::SelectSkin(int skin) {
    window_.options().Skin = static_cast<qint16>(skin);
}

}  // namespace vellaro
