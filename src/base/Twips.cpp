#include "base/Twips.h"

#include <algorithm>

namespace vellaro {

namespace {
double scale = 1;
}  // namespace

double twipScale() {
    return scale;
}

void setTwipScale(double factor) {
    scale = factor > 0 ? factor : 1;
}

double fitScale(QSizeF available, QSizeF design) {
    if (design.isEmpty() || available.isEmpty())
        return 1;
    return std::min(available.width() / design.width(), available.height() / design.height());
}

}  // namespace vellaro
