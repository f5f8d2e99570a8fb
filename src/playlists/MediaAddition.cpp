#include "playlists/MediaAddition.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <algorithm>

#include "platform/MessageText.h"

namespace vellaro {

namespace {

// A message box with hundreds of names would not fit the screen.
constexpr qsizetype kNamesListed = 10;

// The run of digits at `at` without its leading zeros (one zero stays), moving `at` past it.
QStringView digitRun(const QString& text, qsizetype& at) {
    qsizetype start = at;
    while (at < text.size() && text[at].isDigit())
        ++at;
    while (start < at - 1 && text[start] == u'0')
        ++start;
    return QStringView(text).mid(start, at - start);
}

// Names in the order a carer expects: letters in any case, runs of digits by their value
// ("Track 2" before "Track 10"). Written out, as the system's collation may lack a numeric mode.
bool comesBefore(const QString& a, const QString& b) {
    qsizetype i = 0;
    qsizetype j = 0;
    while (i < a.size() && j < b.size()) {
        if (a[i].isDigit() && b[j].isDigit()) {
            const QStringView runA = digitRun(a, i);
            const QStringView runB = digitRun(b, j);
            if (runA.size() != runB.size())
                return runA.size() < runB.size();
            if (const int order = runA.compare(runB); order != 0)
                return order < 0;
            continue;
        }
        const QChar ca = a[i].toCaseFolded();
        const QChar cb = b[j].toCaseFolded();
        if (ca != cb)
            return ca < cb;
        ++i;
        ++j;
    }
    if (a.size() - i != b.size() - j)
        return a.size() - i < b.size() - j;
    return a < b;
}

// One walk through the chosen folder.
struct Walk {
    QString inside;  // the chosen folder's own path and a "/", which every file followed is under
    MediaProbe& probe;
    MediaAddition& addition;
    FolderWalk* progress;
    QSet<QString> seen;
};

bool leadsOut(const QFileInfo& entry, const QString& inside) {
    if (!entry.isSymLink())
        return false;
    const QString target = entry.canonicalFilePath();
    return !(target + u'/').startsWith(inside);
}

void walk(const QDir& dir, const QString& shownPrefix, Walk& w) {
    // A link back up the tree would otherwise be walked for ever.
    if (w.seen.contains(dir.canonicalPath()))
        return;
    w.seen.insert(dir.canonicalPath());
    QFileInfoList entries =
        dir.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Readable);
    std::stable_sort(entries.begin(), entries.end(), [](const QFileInfo& a, const QFileInfo& b) {
        return comesBefore(a.fileName(), b.fileName());
    });
    for (const QFileInfo& entry : entries) {
        if (w.progress && w.progress->cancelled)
            return;
        const QString shown = shownPrefix + entry.fileName();
        if (leadsOut(entry, w.inside)) {
            ++w.addition.linksOut;
        } else if (entry.isDir()) {
            walk(QDir(entry.filePath()), shown + QLatin1Char('/'), w);
        } else {
            w.addition.addFile(entry.filePath(), shown, w.probe);
            if (w.progress)
                ++w.progress->looked;
        }
    }
}

}  // namespace

QString counted(qsizetype count, const char* one, const char* many) {
    return QString::number(count) + QLatin1Char(' ') + QLatin1String(count == 1 ? one : many);
}

QString someNames(const QStringList& names) {
    QStringList shown;
    for (const QString& name : names.mid(0, kNamesListed))
        shown.append(nameInMessage(name));
    QString text = shown.join(QStringLiteral(", "));
    if (names.size() > kNamesListed)
        text += QStringLiteral(" and ") + QString::number(names.size() - kNamesListed) +
                QStringLiteral(" more");
    return text;
}

bool holdsLineBreak(const QString& name) {
    return name.contains(u'\n') || name.contains(u'\r');
}

MediaKind chosenFileKind(const QString& path, MediaProbe& probe) {
    return holdsLineBreak(path) ? MediaKind::Unplayable : mediaKindOf(path, probe);
}

void MediaAddition::addFile(const QString& path, const QString& shownAs, MediaProbe& probe) {
    switch (chosenFileKind(path, probe)) {
        case MediaKind::Song:
            ++songs;
            break;
        case MediaKind::Movie:
            ++movies;
            break;
        case MediaKind::Unplayable:
            unplayable.append(shownAs);
            return;
    }
    paths.append(path);
}

void MediaAddition::addFolder(const QString& folder, MediaProbe& probe, FolderWalk* progress) {
    QString inside = QDir(folder).canonicalPath();
    if (!inside.endsWith(u'/'))
        inside += u'/';
    Walk w{inside, probe, *this, progress, {}};
    walk(QDir(folder), QString(), w);
}

QString additionSummary(const MediaAddition& addition) {
    QString text;
    if (addition.songs > 0 && addition.movies > 0)
        text = QStringLiteral("Added ") + counted(addition.songs, "song", "songs") +
               QStringLiteral(" and ") + counted(addition.movies, "movie", "movies");
    else if (addition.songs > 0)
        text = QStringLiteral("Added ") + counted(addition.songs, "song", "songs");
    else if (addition.movies > 0)
        text = QStringLiteral("Added ") + counted(addition.movies, "movie", "movies");
    else
        text = QStringLiteral("No songs or movies were found to add");
    const qsizetype refused = addition.unplayable.size();
    if (refused > 0)
        text += QStringLiteral("; ") +
                counted(refused, "file was not playable: ", "files were not playable: ") +
                someNames(addition.unplayable);
    if (addition.linksOut > 0)
        text += QStringLiteral("; ") +
                counted(addition.linksOut, "link that leads out of the folder was",
                        "links that lead out of the folder were") +
                QStringLiteral(" not followed");
    return text;
}

}  // namespace vellaro
