// MP3 encoding with LAME.
#pragma once

#include <string>

#include "Render.h"

namespace songs {

// Writes `audio` as a 128 kbit/s stereo MP3 with a LAME info frame, so players know its length.
void writeMp3(const Stereo& audio, const std::string& path);

}  // namespace songs
