// Brings every song to the same loudness without clipping.
#pragma once

#include "Render.h"

namespace songs {

// Loudness in dB of a full-scale reference, measured roughly as broadcast meters do: a weighting
// that hears bass less than presence, in 400 ms blocks, ignoring the quiet blocks.
double loudnessDb(const Stereo& audio);

// Scales `audio` to `targetDb` and holds its peaks below `ceiling` with a smooth look-ahead
// limiter; the end fades out over `fadeSeconds`.
void normalise(Stereo& audio, double targetDb, float ceiling, double fadeSeconds);

}  // namespace songs
