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
    const qsizetype folderEnd =
        qMax(path.lastIndexOf(QLatin1Char('\\')), path.lastIndexOf(QLatin1Char('/')));
    const QString file = path.mid(folderEnd + 1);
    // The ending goes whatever its length; a name with no dot loses four characters, as before.
    const qsizetype dot = file.lastIndexOf(QLatin1Char('.'));
    if (dot > 0)
        return withBlanksFor(file.left(dot), u"_-");
    if (path.size() < kExtensionLength)
        return path;
    return withBlanksFor(file.left(qMax<qsizetype>(0, file.size() - kExtensionLength)), u"_-");
}

QString speakableName(const QString& name) {
    return withBlanksFor(name, u"_-.");
}

QString playingCaption(const QString& word, const QString& path) {
    return word + QLatin1String(": ") + songDisplayName(path);
}

}  // namespace vellaro
