#pragma once

#include <QDateTime>
#include <QHash>
#include <QString>

#include "playback/EntryKind.h"
#include "playlists/MediaKinds.h"

namespace vellaro {

// The kind of each entry as the player shows and names it: by the ending where it says, else by
// what the file holds (an audio-only .mp4 is a song, a .webm with a picture a movie). The probe
// is bounded in time and asked once per file and version, so an entry that comes round again
// starts without it.
class EntryKinds {
  public:
    explicit EntryKinds(MediaProbe& probe) : probe_(probe) {}

    EntryKind kindOf(const QString& path);
    // Whether the file, looked inside, holds a song, whatever its ending says. Only such a file
    // is given to the engine to go on to without a gap: one that fails there cuts short the song
    // before it.
    bool holdsSong(const QString& path);

  private:
    struct Known {
        QDateTime modified;
        qint64 size = 0;
        MediaKind kind = MediaKind::Unplayable;
    };
    MediaKind probed(const QString& path);

    MediaProbe& probe_;
    QHash<QString, Known> known_;
};

}  // namespace vellaro
