#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace vellaro {

// The entries of a playlist file, one per line, each decoded on its own (UTF-8, or Windows-1252
// for a line from the old program). A "\" in an old path is kept as it is.
QStringList parsePlaylist(const QByteArray& bytes);

// A playlist file: one entry per line, UTF-8, each line ended by CR LF.
QByteArray formatPlaylist(const QStringList& entries);

}  // namespace vellaro
