#include "playback/PlayTime.h"

#include <algorithm>
#include <cmath>

namespace vellaro {

namespace {

constexpr int kHour = 3600;

QString clockText(double seconds, bool hours) {
    const auto whole = static_cast<long long>(std::floor(std::max(seconds, 0.0)));
    const QChar zero = QLatin1Char('0');
    const QString minSec = QStringLiteral("%1:%2")
                               .arg(hours ? (whole / 60) % 60 : whole / 60, hours ? 2 : 1, 10, zero)
                               .arg(whole % 60, 2, 10, zero);
    return hours ? QString::number(whole / kHour) + QLatin1Char(':') + minSec : minSec;
}

}  // namespace

QString playTimeText(double elapsed, double total) {
    const bool hours = std::max(elapsed, total) >= kHour;
    if (total <= 0)
        return clockText(elapsed, hours);
    return clockText(std::min(elapsed, total), hours) + QStringLiteral(" / ") +
           clockText(total, hours);
}

}  // namespace vellaro
