#include "playlists/PlaylistImporter.h"

#include <QFile>

#include "platform/FileChooser.h"
#include "platform/MessageBoxes.h"
#include "playlists/PlaylistImport.h"
#include "playlists/PlaylistNames.h"
#include "playlists/PlaylistStore.h"

namespace vellaro {

PlaylistImporter::PlaylistImporter(FileChooser& files, MessageBoxes& messages,
                                   const PlaylistStore& store)
    : files_(files), messages_(messages), store_(store) {}

void PlaylistImporter::import() {
    const QStringList chosen =
        files_.chooseFiles(QStringLiteral("Import a Playlist"),
                           QStringLiteral("Playlists (*.m3u *.m3u8 *.pls *.xspf)"));
    for (const QString& path : chosen)
        importFile(path);
}

QString PlaylistImporter::freeName(const QString& path) const {
    const QString name = importedName(path);
    if (!store_.exists(name))
        return name;
    for (int n = 2;; ++n) {
        const QString suffix = QLatin1Char(' ') + QString::number(n);
        QString numbered = name + suffix;
        // A name at the longest gives room for its number.
        while (!validatePlaylistName(numbered).isEmpty() && numbered.size() > suffix.size() + 1)
            numbered.remove(numbered.size() - suffix.size() - 1, 1);
        if (!store_.exists(numbered))
            return numbered;
    }
}

void PlaylistImporter::importFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxPlaylistFileBytes) {
        messages_.show(QStringLiteral("The playlist ") + path +
                       QStringLiteral(" could not be read"));
        return;
    }
    ImportedPlaylist playlist = importPlaylist(path, file.readAll());
    const QString name = freeName(path);
    if (!playlist.entries.isEmpty()) {
        playlist.entries = playlist.entries.mid(0, kMaxPlaylistEntries);
        if (const QString failed = store_.save(name, playlist.entries); !failed.isEmpty()) {
            messages_.show(failed);
            return;
        }
    }
    messages_.show(importSummary(name, playlist));
}

}  // namespace vellaro
