#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace vellaro {

// What a media file holds, for the carer's lists: a song (sound only), a movie (a picture), or
// nothing the player can play.
enum class MediaKind { Song, Movie, Unplayable };

// Looks inside a file to tell its kind; the media layer answers with the machine's decoders,
// within a bounded time per file.
class MediaProbe {
  public:
    virtual ~MediaProbe() = default;
    virtual MediaKind probe(const QString& path) = 0;
};

// The kind that the file's ending says, in any case; none where the ending may hold either kind
// (.mp4, .mkv, .webm, .ogg) or is not one the player knows.
std::optional<MediaKind> kindByEnding(const QString& path);

// The kind by the ending where it says, else by the probe.
MediaKind mediaKindOf(const QString& path, MediaProbe& probe);

// The endings the player knows, without the dot: "mp3", "wav", ...
QStringList knownEndings();
// The same for messages: ".mp3, .wav, ...".
QString knownEndingsText();

}  // namespace vellaro
