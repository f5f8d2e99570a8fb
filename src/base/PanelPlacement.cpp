#include "base/PanelPlacement.h"

#include <QWidget>

#include "base/Twips.h"

namespace vellaro {

double widthTwips(const QWidget* w) {
    return pixelsToTwips(w->width());
}
double heightTwips(const QWidget* w) {
    return pixelsToTwips(w->height());
}

void centreInParent(QWidget* panel) {
    const QWidget* parent = panel->parentWidget();
    double left = centredOffset(widthTwips(parent), widthTwips(panel));
    double top = centredOffset(heightTwips(parent), heightTwips(panel));
    panel->move(twipsToPixels(left), twipsToPixels(top));
}

}  // namespace vellaro
