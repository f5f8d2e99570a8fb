#pragma once

#include "playlists/MediaKinds.h"

namespace vellaro {

// Tells a file's kind with GStreamer's discoverer: a picture stream that is not a still (a
// cover) makes a movie, sound alone a song, no decodable stream or no answer within the bound
// an unplayable file.
class GstMediaProbe final : public MediaProbe {
  public:
    GstMediaProbe();
    MediaKind probe(const QString& path) override;
};

}  // namespace vellaro
