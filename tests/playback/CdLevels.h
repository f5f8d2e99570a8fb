#pragma once

#include <QList>
#include <QtGlobal>
#include <cmath>

#include "SinkRecorder.h"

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

// The track heard at the sink between these recording positions; 0, with a warning, for none.
inline int cdTrackHeard(SinkRecorder& recorder, qsizetype from, qsizetype to) {
    const double rms = recorder.rms(from, to);
    const int track = cdTrackOfLevel(rms);
    if (track == 0)
        qWarning("RMS %f is no track's", rms);
    return track;
}

}  // namespace vellaro::test
