#pragma once

#include <gst/gst.h>

namespace vellaro {

// While a song plays, GStreamer's sound path is most of the program's processor use; these
// make it cheaper without changing what is heard.

// The sound output that `autoSink` (an automatic audio sink) sets up gets its samples from the
// sound server in parts of a third of its 200 ms buffer instead of 10 ms ones, so the sink's
// threads wake far less. The buffer stays as it was, so the program's volume and the duck,
// which act before it, are heard no later. Parts of 100 ms lengthened the gap between songs.
void paceSoundOutput(GstElement* autoSink);

// MP3 is decoded by mpg123 rather than libav: half the processor, and its interleaved samples
// need no conversion on their way to the sound server. Process-wide, for every later pipeline.
void preferLightMp3Decoder();

}  // namespace vellaro
