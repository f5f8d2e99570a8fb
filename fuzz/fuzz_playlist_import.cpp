// The importer of other players' playlists on any bytes, in each of its formats: it must end, take
// no more entries than a playlist holds, take only regular files that exist, and name nothing in
// its message longer than a message shows.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "playlists/MediaKinds.h"
#include "playlists/PlaylistFile.h"
#include "playlists/PlaylistImport.h"

using vellaro::fuzz::check;

namespace {

// A folder with a song and a file that is none, for relative locations to reach.
const QTemporaryDir& folder() {
    static const QTemporaryDir dir = [] {
        QTemporaryDir made;
        for (const char* name : {"a.mp3", "notes"}) {
            QFile f(made.filePath(QString::fromLatin1(name)));
            static_cast<void>(f.open(QIODevice::WriteOnly));
        }
        return made;
    }();
    return dir;
}

class NoMedia final : public vellaro::MediaProbe {
  public:
    vellaro::MediaKind probe(const QString&) override { return vellaro::MediaKind::Unplayable; }
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    vellaro::fuzz::silenceQtMessages();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    // The first byte picks the ending, so every reader is reached, the content's guess too.
    static const char* const kEndings[] = {".m3u", ".m3u8", ".pls", ".xspf", ".txt"};
    const QString path =
        folder().filePath(QStringLiteral("list") + QString::fromLatin1(kEndings[data[0] % 5]));
    const QByteArray bytes(reinterpret_cast<const char*>(data) + 1,
                           static_cast<qsizetype>(size - 1));
    NoMedia probe;
    const vellaro::ImportedPlaylist got = vellaro::importPlaylist(path, bytes, probe);

    check(got.entries.size() <= vellaro::kMaxPlaylistEntries, "no more entries than a playlist");
    for (const QString& entry : got.entries) {
        check(QDir::isAbsolutePath(entry), "entries are absolute");
        check(QFileInfo(entry).isFile(), "entries are files");
        check(!entry.contains(u'\n') && !entry.contains(u'\r'), "an entry is one line");
    }
    for (const QStringList* names : {&got.missing, &got.streams, &got.unplayable})
        for (const QString& name : *names)
            check(name.size() <= 161, "names are shortened for the message");
    check(vellaro::importSummary(QStringLiteral("x"), got).size() < 10000,
          "the message fits a box");
    return 0;
}
