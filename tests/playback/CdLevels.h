#pragma once

#include <QList>
#include <cmath>

namespace vellaro::test {

// The tone levels of the CD images' audio tracks (see tools/fixtures/make-cd-images.sh), by
// which a recording of the sink tells which track played.
inline const QList<double> kCdTrackLevels = {0.15, 0.35, 0.7};

// The track whose tone has this RMS; 0 when none is near.
inline int cdTrackOfLevel(double rms) {
    for (int i = 0; i < kCdTrackLevels.size(); ++i) {
        const double ratio = rms / (kCdTrackLevels[i] / std::sqrt(2.0));
        if (ratio > 0.75 && ratio < 1.3)
            return i + 1;
    }
    return 0;
}

}  // namespace vellaro::test
