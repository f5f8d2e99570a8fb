#pragma once

#include <QStringList>
#include <QtGlobal>

#include "platform/RandomSource.h"

namespace vellaro {

// The position after `index` in a playlist of `songCount`: index + 1, then 1 after the last,
// and `songCount` when index + 1 is below 0.
qint16 nextSongIndex(qint16 index, qint16 songCount);

// Puts the songs in random order. Position i (1-based, element i - 1) is exchanged, in turn from
// the first, with position Int(count * r) + 1 drawn from the whole list, itself included.
void shuffleSongs(QStringList& songs, RandomSource& random);

}  // namespace vellaro
