#include "playback/EntryKind.h"

#include <QStringList>

#include "playlists/MediaKinds.h"

namespace vellaro {

namespace {
constexpr int kSongIntroWord = 12;
constexpr int kMovieIntroWord = 13;
}  // namespace

EntryKind entryKind(const QString& path) {
    if (const auto kind = kindByEnding(path))
        return *kind == MediaKind::Movie ? EntryKind::Movie : EntryKind::Song;
    // Older lists were judged by the last three characters alone, dot or not.
    static const QStringList songEndings = {QStringLiteral("mp3"), QStringLiteral("wav"),
                                            QStringLiteral("wma"), QStringLiteral("mid")};
    static const QStringList movieEndings = {QStringLiteral("mpg"), QStringLiteral("avi"),
                                             QStringLiteral("wmv")};
    const QString ending = path.right(3).toLower();
    if (songEndings.contains(ending))
        return EntryKind::Song;
    if (movieEndings.contains(ending))
        return EntryKind::Movie;
    return EntryKind::Other;
}

QString entryIntro(EntryKind kind, const QString& previousIntro,
                   const decltype(Options::LangText)& words) {
    switch (kind) {
        case EntryKind::Song:
            return words[kSongIntroWord] + QLatin1Char(' ');
        case EntryKind::Movie:
            return words[kMovieIntroWord] + QLatin1Char(' ');
        case EntryKind::Other:
            break;
    }
    return previousIntro;
}

}  // namespace vellaro
