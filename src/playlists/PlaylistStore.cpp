#include "playlists/PlaylistStore.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>

#include "platform/MessageText.h"
#include "platform/RegularFile.h"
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
// break the player, and a file it may not read could only fail to play. A playlist of 9000
// entries makes 9000 of these checks, most in one folder: each looks its name up in the folder
// of the entry before when that is the same, so the system walks the path only once per folder.
class SongCheck {
  public:
    SongCheck() = default;
    SongCheck(const SongCheck&) = delete;
    SongCheck& operator=(const SongCheck&) = delete;
    ~SongCheck() { closeFolder(); }

    bool namesSong(const QString& entry) {
        // A NUL would end the path early and name another file.
        if (!QDir::isAbsolutePath(entry) || entry.contains(QChar(u'\0')))
            return false;
        const QByteArray path = QFile::encodeName(entry);
        const qsizetype slash = path.lastIndexOf('/');
        const QByteArray folder = path.left(slash + 1);
        if (folder != folder_) {
            closeFolder();
            folder_ = folder;
            folderFd_ = ::open(folder.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        }
        // The whole path when the folder could not be opened, so that the answer stays the one
        // the system gives for the path.
        const int at = folderFd_ >= 0 ? folderFd_ : AT_FDCWD;
        const char* name = folderFd_ >= 0 ? path.constData() + slash + 1 : path.constData();
        struct stat info {};
        if (!*name || ::fstatat(at, name, &info, 0) != 0 || !S_ISREG(info.st_mode))
            return false;
        // A file that all may read needs no second call; any other is for the system to judge.
        return (info.st_mode & S_IROTH) != 0 || ::faccessat(at, name, R_OK, 0) == 0;
    }

  private:
    void closeFolder() {
        if (folderFd_ >= 0)
            ::close(folderFd_);
        folderFd_ = -1;
    }

    QByteArray folder_;
    int folderFd_ = -1;
};

// Opens a playlist for reading: only a regular file, of a size the format can hold. "" when
// open, otherwise the reason; `tooLarge` tells a file refused for its size.
QString openPlaylist(const QByteArray& path, QFile& file, bool* tooLarge = nullptr) {
    const FileOpening opening = openRegularFile(path, file, kMaxPlaylistFileBytes);
    if (tooLarge)
        *tooLarge = opening.tooLarge;
    if (!opening.tooLarge)
        return opening.failure;
    return QStringLiteral("at %1 MB it is far larger than a playlist can be")
        .arg(QString::number(double(opening.size) / 1e6, 'f', 1));
}

bool endsWithExtension(const QByteArray& fileName) {
    return fileName.size() > kExtensionLength &&
           fileName.right(kExtensionLength).toLower() == QByteArrayLiteral(".pln");
}

bool isRegularFile(const QByteArray& path) {
    struct stat info {};
    return ::stat(path.constData(), &info) == 0 && S_ISREG(info.st_mode);
}

QString quoted(const QString& what, const QString& name) {
    return what + QStringLiteral(" \"") + nameInMessage(name) + u'"';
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

PlaylistStore::PlaylistStore(const AppFolders& folders)
    : dir_(QDir(folders.data).absolutePath()), folders_(folders) {}

QList<PlaylistStore::ListedFile> PlaylistStore::playlistFiles() const {
    // Read with the system's own calls: Qt's listing leaves out a name that is not valid UTF-8,
    // which an old playlist copied from elsewhere may have.
    QList<ListedFile> files;
    const QByteArray dir = QFile::encodeName(dir_);
    DIR* stream = ::opendir(dir.constData());
    if (!stream)
        return files;
    while (const dirent* entry = ::readdir(stream)) {
        const QByteArray fileName(entry->d_name);
        if (!endsWithExtension(fileName))
            continue;
        const QString name = decodeLine(fileName.chopped(kExtensionLength));
        const QByteArray path = dir + '/' + fileName;
        // Folders, devices and pipes are no playlists; the extension matches in any case.
        if (isSafeName(name) && isRegularFile(path))
            files.append({name, path});
    }
    ::closedir(stream);
    return files;
}

QStringList PlaylistStore::names() const {
    QStringList names;
    const QList<ListedFile> files = playlistFiles();
    for (const ListedFile& file : files)
        names.append(file.name);
    std::sort(names.begin(), names.end(), lessIgnoringCase);
    return names;
}

bool PlaylistStore::exists(const QString& name) const {
    const QStringList all = names();
    return std::any_of(all.begin(), all.end(), [&name](const QString& other) {
        return QString::compare(name, other, Qt::CaseInsensitive) == 0;
    });
}

QByteArray PlaylistStore::fileOf(const QString& name) const {
    if (!isSafeName(name))
        return {};
    const QByteArray exact = QFile::encodeName(dir_ + u'/' + name + extension());
    struct stat info {};
    if (::stat(exact.constData(), &info) == 0)
        return exact;
    const QList<ListedFile> files = playlistFiles();
    for (const ListedFile& file : files) {
        if (QString::compare(file.name, name, Qt::CaseInsensitive) == 0)
            return file.path;
    }
    return exact;
}

QString PlaylistStore::saveTo(const QByteArray& path, const QByteArray& bytes,
                              const QString& what) const {
    const QString name = QFile::decodeName(path);
    if (QFile::encodeName(name) == path)
        return saveFileSafely(name, bytes, what);
    // No QString reaches a name that is not valid UTF-8: save safely under a name of our own
    // beside it, then rename that over it. The leading dot keeps it out of every list.
    const QString temporary = dir_ + QStringLiteral("/.vellaro-save-%1").arg(::getpid());
    const QString failure = saveFileSafely(temporary, bytes, what);
    if (!failure.isEmpty())
        return failure;
    if (::rename(QFile::encodeName(temporary).constData(), path.constData()) == 0)
        return {};
    const QString reason = qt_error_string(errno);
    QFile::remove(temporary);
    return what + QStringLiteral(" could not be saved: ") + reason;
}

LoadedPlaylist PlaylistStore::load(const QString& name) const {
    LoadedPlaylist loaded;
    const QByteArray path = fileOf(name);
    QFile file;
    bool tooLarge = false;
    if (path.isEmpty())
        return loaded;
    if (const QString reason = openPlaylist(path, file, &tooLarge); !reason.isEmpty()) {
        if (tooLarge)
            loaded.refused = quoted(QStringLiteral("The playlist"), name) +
                             QStringLiteral(" could not be read: ") + reason;
        return loaded;
    }
    // One line at a time: a longer line than a path can be names no file and is passed over.
    LineReader reader(file, kMaxEntryBytes + 1);
    QByteArray line;
    SongCheck check;
    while (reader.next(&line)) {
        if (reader.lineWasCut())
            continue;
        const QString entry = decodeLine(line);
        if (!check.namesSong(entry))
            continue;
        if (loaded.songs.size() == kMaxPlaylistEntries) {
            loaded.truncated = true;
            break;
        }
        loaded.songs.append(entry);
    }
    return loaded;
}

FileStamp PlaylistStore::stamp(const QString& name) const {
    const QByteArray path = fileOf(name);
    struct stat info {};
    if (path.isEmpty() || ::stat(path.constData(), &info) != 0)
        return {};
    return {qint64(info.st_dev), qint64(info.st_ino), qint64(info.st_size),
            qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec};
}

QString PlaylistStore::save(const QString& name, const QStringList& entries) const {
    const QString what = quoted(QStringLiteral("The playlist"), name);
    const QByteArray path = fileOf(name);
    if (path.isEmpty())
        return what + QStringLiteral(" could not be saved: ") + unusableName();
    return saveTo(path, formatPlaylist(entries), what);
}

QString PlaylistStore::copy(const QString& source, const QString& target) const {
    const QByteArray from = fileOf(source);
    QFile file;
    const QString reason = from.isEmpty() ? unusableName() : openPlaylist(from, file);
    if (!reason.isEmpty()) {
        return quoted(QStringLiteral("The playlist"), source) +
               QStringLiteral(" could not be read: ") + reason;
    }
    // The bytes of each line stay as they are, old code page included; only line ends change.
    QByteArray copied;
    LineReader reader(file);
    QByteArray line;
    while (reader.next(&line))
        copied += line + "\r\n";

    const QString what = quoted(QStringLiteral("The copy"), target);
    const QByteArray to = fileOf(target);
    if (to.isEmpty())
        return what + QStringLiteral(" could not be saved: ") + unusableName();
    return saveTo(to, copied, what);
}

QString PlaylistStore::remove(const QString& name) const {
    const QString what = quoted(QStringLiteral("The playlist"), name);
    const QByteArray path = fileOf(name);
    if (path.isEmpty())
        return what + QStringLiteral(" could not be deleted: ") + unusableName();
    if (::unlink(path.constData()) != 0)
        return what + QStringLiteral(" could not be deleted: ") + qt_error_string(errno);
    return {};
}

QString PlaylistStore::createDefaultPlaylists() const {
    if (!playlistFiles().isEmpty())
        return {};
    QString firstFailure;
    for (const Starter& starter : starterPlaylists()) {
        const QString path = dir_ + u'/' + starter.name + extension();
        if (QFileInfo::exists(path))
            continue;
        QStringList entries;
        for (const QString& song : starter.songs)
            entries.append(QFileInfo(folders_.find(song)).absoluteFilePath());
        const QString failure = saveFileSafely(
            path, formatPlaylist(entries), quoted(QStringLiteral("The playlist"), starter.name));
        if (firstFailure.isEmpty())
            firstFailure = failure;
    }
    return firstFailure;
}

}  // namespace vellaro
