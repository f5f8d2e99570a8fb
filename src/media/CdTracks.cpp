#include "media/CdTracks.h"

namespace vellaro {

QString cdTrackName(int track) {
    return QStringLiteral("Track %1").arg(track);
}

QString cdTrackCaption(const QString& word, const QString& cdName, int track) {
    return word + QLatin1String(": ") + cdName + QLatin1Char(' ') + cdTrackName(track);
}

int nextCdTrack(int track, const CdAudioTracks& audio) {
    for (int t : audio)
        if (t > track)
            return t;
    return audio.value(0, track);
}

int cdStepTarget(CdStep step, int track, const CdAudioTracks& audio) {
    switch (step) {
        case CdStep::Skip:
            return nextCdTrack(track, audio);
        case CdStep::Replay:
            return track;
        case CdStep::Previous:
            for (auto t = audio.crbegin(); t != audio.crend(); ++t)
                if (*t < track)
                    return *t;
            return audio.isEmpty() ? track : audio.last();
    }
    return track;
}

}  // namespace vellaro
