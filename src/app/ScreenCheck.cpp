#include "app/ScreenCheck.h"

#include "base/Twips.h"
#include "skins/PlayerLayout.h"

namespace vellaro {

std::optional<QString> screenTooSmallMessage(QSize screen) {
    if (screen.width() >= kMinScreenWidth && screen.height() >= kMinScreenHeight)
        return std::nullopt;
    // The text names 1024x768 although 1000x700 passes; users have seen this wording for years.
    return QStringLiteral(
               "Problem: Minimum requirement not met.\n\n"
               "The minimum screen resolution for Switch Accessible Vellaro must be 1024x768.\n\n"
               "Your screen resolution is set to %1x%2.\n\n"
               "The program is going to terminate.")
        .arg(screen.width())
        .arg(screen.height());
}

double scaleToFit(QSizeF availableScreen) {
    return fitScale(availableScreen,
                    QSizeF(kSkinWidth, kSkinHeight + kHelpLineHeight) / kTwipsPerPixel);
}

}  // namespace vellaro
