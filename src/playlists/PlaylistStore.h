#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include "platform/AppFolders.h"

#include "playlists/PlaylistFile.h"

namespace vellaro {

// What tells one version of a playlist file from another without reading it: a rewrite in
// place changes its time or size, a safe save gives it another inode.
struct FileStamp {
    qint64 device = -1;
    qint64 inode = -1;
    qint64 size = -1;
    qint64 modifiedNs = -1;
    bool operator==(const FileStamp&) const = default;
};

struct LoadedPlaylist {
    QStringList songs;       // the entries that name a readable regular file, in file order
    bool truncated = false;  // more such entries than kMaxPlaylistEntries; the rest were left out
    // The file is far larger than a playlist can be, so none of it was read: the message for
    // the carer, or "".
    QString refused;
};

// The playlists of the application directory, one "<name>.pln" file each. Names compare without
// regard to letter case, as on the platform the files come from. A file name that is not valid
// UTF-8 (an old file copied from elsewhere) shows as Windows-1252 text, and the store reaches
// the file by its own bytes. A name that is empty, holds "/", "\" or a NUL, or begins with "."
// never reaches the file system, so nothing outside the directory is ever read, written or
// deleted.
class PlaylistStore {
  public:
    // The playlists are in `folders.data`; the starter playlists name the shipped songs.
    explicit PlaylistStore(const AppFolders& folders);
    // A portable copy's folder, which holds the songs too.
    explicit PlaylistStore(const QString& folder) : PlaylistStore(AppFolders::portable(folder)) {}

    // The playlist names, sorted without regard to case: what every name list shows.
    QStringList names() const;
    bool exists(const QString& name) const;

    // A missing or unreadable file loads as empty.
    LoadedPlaylist load(const QString& name) const;
    // The stamp of the playlist's file; the default one when there is none.
    FileStamp stamp(const QString& name) const;

    // Each returns "" when done, otherwise the message for the carer.
    [[nodiscard]] QString save(const QString& name, const QStringList& entries) const;
    // Copies every line unchanged, entries of missing files too, each ended by CR LF.
    [[nodiscard]] QString copy(const QString& source, const QString& target) const;
    [[nodiscard]] QString remove(const QString& name) const;

    // Writes the three starter playlists when the directory holds no playlist, naming the
    // application directory and the songs shipped in it. Returns "" or the first failure.
    [[nodiscard]] QString createDefaultPlaylists() const;

  private:
    struct ListedFile {
        QString name;     // as shown, without the extension
        QByteArray path;  // the file's own bytes, as the system names it
    };
    // The listed playlists, in no particular order.
    QList<ListedFile> playlistFiles() const;
    // The file of `name`: the one there in any letter case, else a new one. Empty for a name
    // that could leave the directory.
    QByteArray fileOf(const QString& name) const;
    // saveFileSafely for a path that may not be valid UTF-8.
    QString saveTo(const QByteArray& path, const QByteArray& bytes, const QString& what) const;

    QString dir_;
    AppFolders folders_;
};

}  // namespace vellaro
