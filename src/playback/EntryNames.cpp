#include "playback/EntryNames.h"

namespace vellaro {

namespace {
constexpr qsizetype kExtensionLength = 4;  // the dot and three letters

QString withBlanksFor(QString text, QStringView characters) {
    for (QChar c : characters)
        text.replace(c, QLatin1Char(' '));
    return text;
}
}  // namespace

QString songDisplayName(const QString& path) {
    if (path.size() < kExtensionLength)
        return path;
    const QString stem = withBlanksFor(path.left(path.size() - kExtensionLength), u"_-");
    const qsizetype folderEnd =
        qMax(stem.lastIndexOf(QLatin1Char('\\')), stem.lastIndexOf(QLatin1Char('/')));
    return stem.mid(folderEnd + 1);
}

QString speakableName(const QString& name) {
    return withBlanksFor(name, u"_-.");
}

QString playingCaption(const QString& word, const QString& path) {
    return word + QLatin1String(": ") + songDisplayName(path);
}

}  // namespace vellaro
