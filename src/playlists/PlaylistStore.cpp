#include "playlists/PlaylistStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

#include "platform/SafeSave.h"
#include "playlists/PlaylistFile.h"
#include "settings/TextLines.h"

namespace vellaro {

namespace {

constexpr qsizetype kExtensionLength = 4;  // ".pln"

QString extension() {
    return QStringLiteral(".pln");
}

QString unusableName() {
    return QStringLiteral("the name cannot be used as a file name");
}

bool isSafeName(const QString& name) {
    return !name.isEmpty() && !name.startsWith(u'.') && !name.contains(u'/') &&
           !name.contains(u'\\') && !name.contains(QChar(u'\0'));
}

bool lessIgnoringCase(const QString& a, const QString& b) {
    const int order = QString::compare(a, b, Qt::CaseInsensitive);
    // Names that differ only in case keep one fixed order.
    return order != 0 ? order < 0 : a < b;
}

// A song is a regular file the program may read: a folder, a device or a pipe would stall or
// break the player, and a file it may not read could only fail to play.
bool namesSong(const QString& entry) {
    if (!QDir::isAbsolutePath(entry))
        return false;
    const QFileInfo info(entry);
    return info.isFile() && info.isReadable();
}

bool readRegularFile(const QString& path, QByteArray* bytes, QString* reason) {
    const QFileInfo info(path);
    if (info.exists() && !info.isFile()) {
        *reason = QStringLiteral("it is not a file");
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *reason = file.errorString();
        return false;
    }
    *bytes = file.readAll();
    return true;
}

QString quoted(const QString& what, const QString& name) {
    return what + QStringLiteral(" \"") + name + u'"';
}

struct Starter {
    QString name;
    QStringList songs;
};

const QList<Starter>& starterPlaylists() {
    static const QList<Starter> starters = {
        {QStringLiteral("Childrens Music"),
         {QStringLiteral("big_top.mp3"), QStringLiteral("little_tike.mp3"),
          QStringLiteral("merry_go_round.mp3"), QStringLiteral("playground_pals.mp3"),
          QStringLiteral("toy_factory.mp3"), QStringLiteral("show_and_tell.mp3")}},
        {QStringLiteral("Classical Music"),
         {QStringLiteral("overture_by_brenlow.mp3"), QStringLiteral("concerto_21_by_brenlow.mp3")}},
        {QStringLiteral("Rock Music"),
         {QStringLiteral("Rain_Dance.mp3"), QStringLiteral("inner_city.mp3"),
          QStringLiteral("pickup_and_go.mp3"), QStringLiteral("summer_is_here.mp3")}},
    };
    return starters;
}

}  // namespace

PlaylistStore::PlaylistStore(const QString& appDir) : dir_(QDir(appDir).absolutePath()) {}

QStringList PlaylistStore::playlistFiles() const {
    // QDir::Files without QDir::System leaves out folders, devices and pipes; the pattern
    // matches without regard to case, so "Old.PLN" is a playlist too.
    const QStringList entries = QDir(dir_).entryList({QStringLiteral("*.pln")}, QDir::Files);
    QStringList files;
    for (const QString& file : entries) {
        if (isSafeName(file.chopped(kExtensionLength)))
            files.append(file);
    }
    return files;
}

QStringList PlaylistStore::names() const {
    QStringList names;
    const QStringList files = playlistFiles();
    for (const QString& file : files)
        names.append(file.chopped(kExtensionLength));
    std::sort(names.begin(), names.end(), lessIgnoringCase);
    return names;
}

bool PlaylistStore::exists(const QString& name) const {
    const QStringList all = names();
    return std::any_of(all.begin(), all.end(), [&name](const QString& other) {
        return QString::compare(name, other, Qt::CaseInsensitive) == 0;
    });
}

QString PlaylistStore::fileOf(const QString& name) const {
    if (!isSafeName(name))
        return {};
    const QString wanted = name + extension();
    const QString exact = dir_ + u'/' + wanted;
    if (QFileInfo::exists(exact))
        return exact;
    const QStringList files = playlistFiles();
    for (const QString& file : files) {
        if (QString::compare(file, wanted, Qt::CaseInsensitive) == 0)
            return dir_ + u'/' + file;
    }
    return exact;
}

LoadedPlaylist PlaylistStore::load(const QString& name) const {
    LoadedPlaylist loaded;
    const QString path = fileOf(name);
    QByteArray bytes;
    QString reason;
    if (path.isEmpty() || !readRegularFile(path, &bytes, &reason))
        return loaded;
    const QStringList entries = parsePlaylist(bytes);
    for (const QString& entry : entries) {
        if (!namesSong(entry))
            continue;
        if (loaded.songs.size() == kMaxPlaylistEntries) {
            loaded.truncated = true;
            break;
        }
        loaded.songs.append(entry);
    }
    return loaded;
}

QString PlaylistStore::save(const QString& name, const QStringList& entries) const {
    const QString what = quoted(QStringLiteral("The playlist"), name);
    const QString path = fileOf(name);
    if (path.isEmpty())
        return what + QStringLiteral(" could not be saved: ") + unusableName();
    return saveFileSafely(path, formatPlaylist(entries), what);
}

QString PlaylistStore::copy(const QString& source, const QString& target) const {
    const QString from = fileOf(source);
    QByteArray bytes;
    QString reason = unusableName();
    if (from.isEmpty() || !readRegularFile(from, &bytes, &reason)) {
        return quoted(QStringLiteral("The playlist"), source) +
               QStringLiteral(" could not be read: ") + reason;
    }
    // The bytes of each line stay as they are, old code page included; only line ends change.
    QByteArray copied;
    const QList<QByteArray> lines = splitLines(bytes);
    for (const QByteArray& line : lines)
        copied += line + "\r\n";

    const QString what = quoted(QStringLiteral("The copy"), target);
    const QString to = fileOf(target);
    if (to.isEmpty())
        return what + QStringLiteral(" could not be saved: ") + unusableName();
    return saveFileSafely(to, copied, what);
}

QString PlaylistStore::remove(const QString& name) const {
    const QString what = quoted(QStringLiteral("The playlist"), name);
    const QString path = fileOf(name);
    if (path.isEmpty())
        return what + QStringLiteral(" could not be deleted: ") + unusableName();
    QFile file(path);
    if (!file.remove())
        return what + QStringLiteral(" could not be deleted: ") + file.errorString();
    return {};
}

QString PlaylistStore::CreateDefaultPlaylists() const {
    if (!playlistFiles().isEmpty())
        return {};
    QString firstFailure;
    for (const Starter& starter : starterPlaylists()) {
        const QString path = dir_ + u'/' + starter.name + extension();
        if (QFileInfo::exists(path))
            continue;
        QStringList entries;
        for (const QString& song : starter.songs)
            entries.append(dir_ + u'/' + song);
        const QString failure = saveFileSafely(
            path, formatPlaylist(entries), quoted(QStringLiteral("The playlist"), starter.name));
        if (firstFailure.isEmpty())
            firstFailure = failure;
    }
    return firstFailure;
}

}  // namespace vellaro
