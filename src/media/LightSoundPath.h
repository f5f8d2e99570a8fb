#pragma once

#include <gst/gst.h>

namespace vellaro {

// While a song plays, GStreamer's sound path is most of the program's processor use; these
// make it cheaper without changing what is heard.

// The sound output that `autoSink` (an automatic audio sink) sets up gets its samples from the
// sound server in 50 ms parts instead of 10 ms ones, so the sink's threads wake far less. The
// buffer stays 200 ms, so the program's volume and the duck, which act before it, are heard no
// later than before. Parts of 100 ms cost little less and lengthened the gap between songs.
void paceSoundOutput(GstElement* autoSink);

// MP3 is decoded by mpg123 rather than libav: half the processor, and its interleaved samples
// need no conversion on their way to the sound server. Process-wide, for every later pipeline.
void preferLightMp3Decoder();

}  // namespace vellaro
