#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace vellaro {

// A playlist of another player (M3U or M3U8 with or without #EXTINF, PLS, XSPF) read into
// entries of ours.
struct ImportedPlaylist {
    QStringList entries;  // absolute paths of existing files, in the playlist's order
    QStringList missing;  // locations whose file does not exist, as the playlist gives them
    QStringList streams;  // addresses on the network (http and the like), which are not taken
};

// `path` is where the playlist file is: relative locations are taken from its folder, and its
// ending says the format (else the content does). Windows paths are read with "/" for "\"
// where the name as written is not a file.
ImportedPlaylist importPlaylist(const QString& path, const QByteArray& bytes);

// A name for the new playlist from the file's name: the characters a playlist name may hold,
// else blanks, with the blanks at both ends gone; "Imported Playlist" when nothing is left.
QString importedName(const QString& path);

// What the carer is told: "Imported the playlist "Party" with 12 entries; ...".
QString importSummary(const QString& name, const ImportedPlaylist& playlist);

}  // namespace vellaro
