#pragma once

#include <gst/gst.h>

namespace vellaro {

// The threads a picture decoder gets for a picture of this size: left to itself, libav's
// decoder starts one per processor core even for a 320 x 240 movie, and each thread keeps
// frames and a memory arena of its own.
int decoderThreadsFor(int width, int height, int cores);

// For a libav picture decoder that the playbin sets up: its thread count is set from the
// picture size once the stream's format arrives, before the decoder opens, and it decodes
// into buffers of its own (see the source). Other elements are left as they are.
void setUpPictureDecoder(GstElement* element);

}  // namespace vellaro
