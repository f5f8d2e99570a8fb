// The eight skins of the player and their thumbnails for the Settings screen.
#pragma once

#include <QImage>
#include <QRect>

namespace pictures {

constexpr int kSkinCount = 8;
constexpr int kSkinWidth = 1002;
constexpr int kSkinHeight = 640;

// The calm dark display of every skin. It holds every place that the player layout uses: both
// button rows, the two song labels, the song picture and the movie area.
constexpr QRect kDisplay(164, 92, 674, 534);

QImage skin(int number);  // 1..8

// 60 x 43 pixels (900 x 645 twips): the middle of the skin, scaled down.
QImage thumbnail(const QImage& skin);

}  // namespace pictures
