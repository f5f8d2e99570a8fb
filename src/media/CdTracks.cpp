#include "media/CdTracks.h"

namespace vellaro {

QString cdTrackName(int track) {
    return QStringLiteral("Track %1").arg(track);
}

QString cdTrackCaption(const QString& word, const QString& cdName, int track) {
    return word + QLatin1String(": ") + cdName + QLatin1Char(' ') + cdTrackName(track);
}

int nextCdTrack(int track, int trackCount) {
    return track + 1 > trackCount ? 1 : track + 1;
}

int cdStepTarget(CdStep step, int track, int trackCount) {
    switch (step) {
        case CdStep::Skip:
            return nextCdTrack(track, trackCount);
        case CdStep::Replay:
            return track;
        case CdStep::Previous:
            return track - 1 < 1 ? trackCount : track - 1;
    }
    return track;
}

}  // namespace vellaro
