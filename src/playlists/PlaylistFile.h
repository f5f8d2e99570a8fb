#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <climits>

namespace vellaro {

// A playlist holds at most this many entries.
inline constexpr int kMaxPlaylistEntries = 9000;
// The longest entry that can name a file: a path the system opens is at most PATH_MAX bytes.
inline constexpr qsizetype kMaxEntryBytes = PATH_MAX;
// The largest file the format holds: every entry of the longest path, each with its CR LF.
inline constexpr qint64 kMaxPlaylistFileBytes = qint64(kMaxPlaylistEntries) * (kMaxEntryBytes + 2);

// The entries of a playlist file, one per line, each decoded on its own (UTF-8, or Windows-1252
// for a line from the old program). A "\" in an old path is kept as it is.
QStringList parsePlaylist(const QByteArray& bytes);

// A playlist file: one entry per line, UTF-8, each line ended by CR LF.
QByteArray formatPlaylist(const QStringList& entries);

}  // namespace vellaro
