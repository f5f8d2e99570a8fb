#include "media/CdDevice.h"

namespace vellaro {

int CdDisc::audioFrom(int track) const {
    for (int t = qMax(track, firstTrack); t <= lastTrack(); ++t) {
        if (isAudio(t))
            return t;
    }
    return 0;
}

int CdDisc::audioUpTo(int track) const {
    for (int t = qMin(track, lastTrack()); t >= firstTrack; --t) {
        if (isAudio(t))
            return t;
    }
    return 0;
}

int CdDisc::audioIndex(int track) const {
    if (!isAudio(track))
        return 0;
    int index = 0;
    for (int t = firstTrack; t <= track; ++t)
        index += isAudio(t) ? 1 : 0;
    return index;
}

}  // namespace vellaro
