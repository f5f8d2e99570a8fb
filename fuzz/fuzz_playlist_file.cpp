// The playlist reader on any bytes, through the store as the player uses it: it must end, keep
// only full paths of readable regular files, at most the cap of them, and every entry it parses
// must survive a save and a load unchanged.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "playlists/PlaylistFile.h"
#include "playlists/PlaylistStore.h"

using vellaro::fuzz::check;

namespace {

const QTemporaryDir& appDir() {
    static const QTemporaryDir dir;
    return dir;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    vellaro::fuzz::silenceQtMessages();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));

    const QStringList entries = vellaro::parsePlaylist(bytes);
    for (const QString& entry : entries)
        check(!entry.contains(u'\n'), "no entry holds a line end");
    check(vellaro::parsePlaylist(vellaro::formatPlaylist(entries)) == entries,
          "a saved playlist loads the same entries");

    QFile file(appDir().filePath(QStringLiteral("Fuzz.pln")));
    check(
        file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size(),
        "the input is written to the playlist file");
    file.close();
    const vellaro::LoadedPlaylist loaded =
        vellaro::PlaylistStore(appDir().path()).load(QStringLiteral("Fuzz"));
    check(loaded.songs.size() <= vellaro::kMaxPlaylistEntries, "at most the cap of songs");
    qsizetype next = 0;
    for (const QString& song : loaded.songs) {
        while (next < entries.size() && entries[next] != song)
            ++next;
        check(next < entries.size(), "the songs are entries, in file order");
        ++next;
        check(QDir::isAbsolutePath(song), "every song is a full path");
        const QFileInfo info(song);
        check(info.isFile() && info.isReadable(), "every song is a readable regular file");
    }
    return 0;
}
