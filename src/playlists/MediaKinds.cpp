#include "playlists/MediaKinds.h"

namespace vellaro {

namespace {

struct Ending {
    const char16_t* text;
    std::optional<MediaKind> kind;  // none: the content decides
};

// Sound-only containers first, then movies, then containers that hold either.
constexpr Ending kEndings[] = {
    {u"mp3", MediaKind::Song},  {u"wav", MediaKind::Song},  {u"wma", MediaKind::Song},
    {u"mid", MediaKind::Song},  {u"flac", MediaKind::Song}, {u"oga", MediaKind::Song},
    {u"opus", MediaKind::Song}, {u"m4a", MediaKind::Song},  {u"aac", MediaKind::Song},
    {u"avi", MediaKind::Movie}, {u"mpg", MediaKind::Movie}, {u"mpeg", MediaKind::Movie},
    {u"wmv", MediaKind::Movie}, {u"mp4", std::nullopt},     {u"mkv", std::nullopt},
    {u"webm", std::nullopt},    {u"ogg", std::nullopt},
};

const Ending* endingOf(const QString& path) {
    const qsizetype dot = path.lastIndexOf(u'.');
    if (dot < 0)
        return nullptr;
    const QString ending = path.mid(dot + 1).toLower();
    for (const Ending& e : kEndings) {
        if (ending == QStringView(e.text))
            return &e;
    }
    return nullptr;
}

}  // namespace

std::optional<MediaKind> kindByEnding(const QString& path) {
    const Ending* e = endingOf(path);
    return e ? e->kind : std::nullopt;
}

MediaKind mediaKindOf(const QString& path, MediaProbe& probe) {
    if (const auto kind = kindByEnding(path))
        return *kind;
    return probe.probe(path);
}

QStringList knownEndings() {
    QStringList endings;
    for (const Ending& e : kEndings)
        endings.append(QStringView(e.text).toString());
    return endings;
}

QString knownEndingsText() {
    return QLatin1Char('.') + knownEndings().join(QStringLiteral(", ."));
}

}  // namespace vellaro
