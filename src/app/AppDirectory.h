#pragma once

#include <QString>

namespace vellaro {

// Where the settings, playlists and shipped files live. A writable program directory (a build
// tree, a USB stick) is used as it is; an installed copy uses the per-user data directory.
QString userDataDirectory(const QString& xdgDataHome, const QString& home);

// Copies every regular file of `from` except `skipFileName` into `to`, keeping any file that is
// there already. Returns false when `to` cannot be made.
bool seedDirectory(const QString& from, const QString& to, const QString& skipFileName);

// The application directory for a program living in `programDir`.
QString applicationDirectory(const QString& programDir, const QString& programFileName,
                             bool programDirWritable, const QString& xdgDataHome,
                             const QString& home);

}  // namespace vellaro
