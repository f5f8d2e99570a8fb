// The eight skins of the player and their thumbnails for the Settings screen.
#pragma once

#include <QPainter>
#include <QRect>

namespace vellaro::pictures {

constexpr int kSkinCount = 8;
constexpr int kSkinWidth = 1002;
constexpr int kSkinHeight = 640;

// The calm dark display of every skin. It holds every place that the player layout uses: both
// button rows, the two song labels, the song picture and the movie area.
constexpr QRect kDisplay(164, 92, 674, 534);

// Skin 1..8 in its kSkinWidth x kSkinHeight pixels.
void paintSkin(QPainter& p, int number);

// The thumbnails for the Settings screen: the whole player, a little narrowed, in 60 x 43
// pixels (900 x 645 twips); its speakers and stickers are what tell the skins apart at that size.
constexpr int kThumbnailWidth = 60;
constexpr int kThumbnailHeight = 43;

}  // namespace vellaro::pictures
