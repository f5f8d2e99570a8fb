#include "playback/EntryKinds.h"

#include <QFileInfo>

#include "playlists/MediaKinds.h"

namespace vellaro {

EntryKind EntryKinds::kindOf(const QString& path) {
    if (const EntryKind byName = entryKind(path); byName != EntryKind::Other)
        return byName;
    switch (probed(path)) {
        case MediaKind::Song:
            return EntryKind::Song;
        case MediaKind::Movie:
            return EntryKind::Movie;
        case MediaKind::Unplayable:
            // The media control tries it all the same, as it did before anyone looked inside.
            break;
    }
    return EntryKind::Other;
}

bool EntryKinds::holdsSong(const QString& path) {
    return probed(path) == MediaKind::Song;
}

MediaKind EntryKinds::probed(const QString& path) {
    // A file replaced under the same name is looked at again.
    const QFileInfo file(path);
    const QDateTime modified = file.lastModified();
    const qint64 size = file.size();
    if (const auto found = known_.constFind(path);
        found != known_.constEnd() && found->modified == modified && found->size == size)
        return found->kind;
    const MediaKind kind = probe_.probe(path);
    known_.insert(path, {modified, size, kind});
    return kind;
}

}  // namespace vellaro
