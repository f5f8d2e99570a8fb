#pragma once

#include <QString>
#include <functional>

#include "platform/AppFolders.h"

namespace vellaro {

// Where an installed program's shipped files are: <prefix>/share/vellaro beside <prefix>/bin.
// Empty when `programDir` has no such neighbour (a build tree, a USB stick).
QString shippedDataDirectory(const QString& programDir);

// The folders of a program living in `programDir`. A writable program folder with no shipped
// folder beside it is a portable copy and keeps everything. An installed program reads its
// shipped files in place, even when its prefix is writable, and keeps the user's files in the
// XDG folders; so does a copy in a read-only folder, whose own folder holds the shipped files.
// `environment` reads a variable.
AppFolders applicationFolders(const QString& programDir, bool programDirWritable,
                              const std::function<QString(const char*)>& environment,
                              const QString& home);

}  // namespace vellaro
