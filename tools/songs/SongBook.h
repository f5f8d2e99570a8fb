// The twelve starter songs, by the file names that the starter playlists list.
#pragma once

#include <string_view>
#include <vector>

#include "Score.h"

namespace songs {

struct SongEntry {
    std::string_view file;
    Song (*compose)();
};

const std::vector<SongEntry>& songBook();

// Children's music
Song bigTop();
Song littleTike();
Song merryGoRound();
Song playgroundPals();
Song toyFactory();
Song showAndTell();
// Classical music
Song overture();
Song concerto21();
// Rock music
Song rainDance();
Song innerCity();
Song pickupAndGo();
Song summerIsHere();

}  // namespace songs
