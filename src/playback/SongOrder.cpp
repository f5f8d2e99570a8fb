#include "playback/SongOrder.h"

#include <cmath>

namespace vellaro {

qint16 nextSongIndex(qint16 index, qint16 songCount) {
    const int next = index + 1;
    if (next > songCount)
        return 1;
    if (next < 0)
        return songCount;
    return static_cast<qint16>(next);
}

void shuffleSongs(QStringList& songs, RandomSource& random) {
    const auto count = static_cast<float>(songs.size());
    for (qsizetype i = 0; i < songs.size(); ++i) {
        // The product stays in single precision; for r < 1 it stays below the count.
        const float drawn = count * random.next();
        const auto j = static_cast<qsizetype>(std::floor(drawn));
        Q_ASSERT(j >= 0 && j < songs.size());
        songs.swapItemsAt(i, j);
    }
}

}  // namespace vellaro
