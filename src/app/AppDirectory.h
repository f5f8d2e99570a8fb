#pragma once

#include <QString>
#include <QStringList>

namespace vellaro {

// Where the settings, playlists and shipped files live. A writable program directory (a build
// tree, a USB stick) is used as it is; an installed copy uses the per-user data directory.
QString userDataDirectory(const QString& xdgDataHome, const QString& home);

// Copies every regular file of `from` except those of `skipFileNames` into `to`, keeping any
// file that is there already. Returns false when `to` cannot be made.
bool seedDirectory(const QString& from, const QString& to, const QStringList& skipFileNames);

// Where an installed program's shipped files are: <prefix>/share/vellaro beside <prefix>/bin.
// Empty when `programDir` has no such neighbour (a build tree, a USB stick).
QString shippedDataDirectory(const QString& programDir);

// The application directory for a program living in `programDir`. An installed program always
// works from the per-user directory, seeded from its shipped files, even when its prefix is
// writable: the program directory itself holds no data files there. The shipped vellaro.conf
// (full screen, scaled to fit) goes only into a new directory: one that holds the settings
// file of an earlier installation keeps the framed window it had.
QString applicationDirectory(const QString& programDir, const QString& programFileName,
                             bool programDirWritable, const QString& xdgDataHome,
                             const QString& home);

}  // namespace vellaro
