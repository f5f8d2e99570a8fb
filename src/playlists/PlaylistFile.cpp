#include "playlists/PlaylistFile.h"

#include "settings/TextLines.h"

namespace vellaro {

QStringList parsePlaylist(const QByteArray& bytes) {
    QStringList entries;
    const QList<QByteArray> lines = splitLines(bytes);
    for (const QByteArray& line : lines)
        entries.append(decodeLine(line));
    return entries;
}

QByteArray formatPlaylist(const QStringList& entries) {
    QByteArray out;
    for (const QString& entry : entries)
        out += entry.toUtf8() + "\r\n";
    return out;
}

}  // namespace vellaro
