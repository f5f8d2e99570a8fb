#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

class QIODevice;

namespace vellaro {

class MediaProbe;

// A playlist of another player (M3U or M3U8 with or without #EXTINF, PLS, XSPF) read into
// entries of ours.
struct ImportedPlaylist {
    QStringList entries;     // absolute paths of songs and movies, in the playlist's order
    QStringList missing;     // locations whose file does not exist, as the playlist gives them
    QStringList streams;     // addresses of other computers (http, file://host/...): not taken
    QStringList unplayable;  // files that hold no song or movie, as Add Songs refuses them
    QString title;           // the playlist's own title, "" when it gives none
    // The playlist names more than a playlist of ours can hold; the rest was not read.
    bool truncated = false;
};

// Reads the playlist from `file` one line (or XML token) at a time, stopping after the most
// locations a playlist of ours can take, so a file of millions of lines costs no more than one
// of the largest playlist. `path` is where the playlist file is: relative locations are taken
// from its folder, and its ending says the format (else the content does). Windows paths are
// read with "/" for "\" where the name as written is not a file. Files whose ending does not
// tell their kind are asked of `probe`.
ImportedPlaylist importPlaylist(const QString& path, QIODevice& file, MediaProbe& probe);
ImportedPlaylist importPlaylist(const QString& path, const QByteArray& bytes, MediaProbe& probe);

// A name for the new playlist: from the playlist's own title, else from the file's name; the
// characters a playlist name may hold (accented letters without their accents), else blanks,
// with the blanks at both ends gone; "Imported Playlist" when nothing is left.
QString importedName(const QString& path, const QString& title = QString());

// What the carer is told: "Imported the playlist "Party" with 12 entries; ...".
QString importSummary(const QString& name, const ImportedPlaylist& playlist);

}  // namespace vellaro
