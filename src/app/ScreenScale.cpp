#include "app/ScreenScale.h"

#include <QScreen>

#include "app/ScreenCheck.h"
#include "base/Twips.h"
#include "skins/PlayerLayout.h"

namespace vellaro {

void scaleToFitScreen(const QScreen& screen) {
    setTwipScale(scaleToFit(screen.availableGeometry().size()));
    setButtonGrowth(touchGrowth(screen.physicalSize(), screen.geometry().size(), twipScale()));
}

}  // namespace vellaro
