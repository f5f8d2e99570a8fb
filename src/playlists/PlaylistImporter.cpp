#include "playlists/PlaylistImporter.h"

#include <QFile>

#include "platform/FileChooser.h"
#include "platform/MessageBoxes.h"
#include "platform/MessageText.h"
#include "platform/RegularFile.h"
#include "playlists/PlaylistImport.h"
#include "playlists/PlaylistNames.h"
#include "playlists/PlaylistStore.h"
#include "settings/Options.h"

namespace vellaro {

PlaylistImporter::PlaylistImporter(FileChooser& files, MessageBoxes& messages, MediaProbe& probe,
                                   const PlaylistStore& store, const Options& options)
    : files_(files), messages_(messages), probe_(probe), store_(store), options_(options) {}

void PlaylistImporter::import() {
    const QStringList chosen =
        files_.chooseFiles(QStringLiteral("Import a Playlist"),
                           QStringLiteral("Playlists (*.m3u *.m3u8 *.pls *.xspf)"));
    for (const QString& path : chosen)
        importFile(path);
}

bool PlaylistImporter::taken(const QString& name) const {
    // The picker takes a playlist called as the music CD for the CD, so it could never play.
    return store_.exists(name) || QString::compare(name, options_.CdName, Qt::CaseInsensitive) == 0;
}

QString PlaylistImporter::freeName(const QString& name) const {
    if (!taken(name))
        return name;
    for (int n = 2;; ++n) {
        const QString suffix = QLatin1Char(' ') + QString::number(n);
        QString numbered = name + suffix;
        // A name at the longest gives room for its number.
        while (!validatePlaylistName(numbered).isEmpty() && numbered.size() > suffix.size() + 1)
            numbered.remove(numbered.size() - suffix.size() - 1, 1);
        if (!taken(numbered))
            return numbered;
    }
}

void PlaylistImporter::importFile(const QString& path) {
    QFile file;
    if (const FileOpening opening = openRegularFile(path, file, kMaxPlaylistFileBytes);
        !opening.failure.isEmpty()) {
        messages_.show(QStringLiteral("The playlist ") + nameInMessage(path) +
                       QStringLiteral(" could not be read: ") + opening.failure);
        return;
    }
    ImportedPlaylist playlist = importPlaylist(path, file, probe_);
    file.close();
    const QString name = freeName(importedName(path, playlist.title));
    if (!playlist.entries.isEmpty()) {
        if (const QString failed = store_.save(name, playlist.entries); !failed.isEmpty()) {
            messages_.show(failed);
            return;
        }
    }
    messages_.show(importSummary(name, playlist));
}

}  // namespace vellaro
