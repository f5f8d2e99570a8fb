#pragma once

#include <QString>
#include <QStringList>

namespace vellaro {

inline constexpr int kMaxPlaylistEntries = 9000;

struct LoadedPlaylist {
    QStringList songs;       // the entries that name a readable regular file, in file order
    bool truncated = false;  // more such entries than kMaxPlaylistEntries; the rest were left out
};

// The playlists of the application directory, one "<name>.pln" file each. Names compare without
// regard to letter case, as on the platform the files come from. A name that is empty, holds
// "/", "\" or a NUL, or begins with "." never reaches the file system, so nothing outside the
// directory is ever read, written or deleted.
class PlaylistStore {
  public:
    explicit PlaylistStore(const QString& appDir);

    // The playlist names, sorted without regard to case: what every name list shows.
    QStringList names() const;
    bool exists(const QString& name) const;

    // A missing or unreadable file loads as empty.
    LoadedPlaylist load(const QString& name) const;

    // Each returns "" when done, otherwise the message for the carer.
    [[nodiscard]] QString save(const QString& name, const QStringList& entries) const;
    // Copies every line unchanged, entries of missing files too, each ended by CR LF.
    [[nodiscard]] QString copy(const QString& source, const QString& target) const;
    [[nodiscard]] QString remove(const QString& name) const;

    // Writes the three starter playlists when the directory holds no playlist, naming the
    // application directory and the songs shipped in it. Returns "" or the first failure.
    [[nodiscard]] QString CreateDefaultPlaylists() const;

  private:
    // The file names of the listed playlists, extension included, in no particular order.
    QStringList playlistFiles() const;
    // The file of `name`: the one there in any letter case, else a new one. "" for a name that
    // could leave the directory.
    QString fileOf(const QString& name) const;

    QString dir_;
};

}  // namespace vellaro
