#include "playlists/PlaylistImport.h"

#include <sys/stat.h>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <QUrl>
#include <QXmlStreamReader>

#include "platform/MessageText.h"
#include "playlists/MediaAddition.h"
#include "playlists/PlaylistFile.h"
#include "playlists/PlaylistNames.h"
#include "settings/TextLines.h"

namespace vellaro {

namespace {

enum class Format { M3u, Pls, Xspf };

// An address may escape every byte of a path: three characters for each.
constexpr qsizetype kMaxAddressCharacters = 3 * kMaxEntryBytes;

Format formatOf(const QString& path, QIODevice& file) {
    const QString ending = QFileInfo(path).suffix().toLower();
    if (ending == u"pls")
        return Format::Pls;
    if (ending == u"xspf")
        return Format::Xspf;
    if (ending == u"m3u" || ending == u"m3u8")
        return Format::M3u;
    const QByteArray start = file.peek(256).trimmed().toLower();
    if (start.startsWith("[playlist]"))
        return Format::Pls;
    if (start.startsWith("<?xml") || start.startsWith("<playlist"))
        return Format::Xspf;
    return Format::M3u;
}

bool isRegularFile(const QString& path) {
    // A NUL would end the path early and name another file.
    if (path.contains(QChar(u'\0')))
        return false;
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 && S_ISREG(info.st_mode);
}

// Sorts the locations of one playlist into what it holds, as long as there is room.
class Locations {
  public:
    Locations(const QString& playlistPath, MediaProbe& probe, ImportedPlaylist& out)
        : base_(QFileInfo(playlistPath).absoluteDir()), probe_(probe), out_(out) {}

    // False once as many locations were taken as a playlist of ours holds: the reader stops.
    bool room() {
        if (taken_ < kMaxPlaylistEntries)
            return true;
        out_.truncated = true;
        return false;
    }

    // One location as written; `cut` when it was longer than any path and only its start read.
    void take(QString location, bool uriOnly, bool cut = false) {
        location = location.trimmed();
        if (location.isEmpty())
            return;
        ++taken_;
        if (cut) {
            out_.missing.append(nameInMessage(location));
            return;
        }
        const QString path = localPath(location, uriOnly);
        if (path.isEmpty())
            out_.streams.append(nameInMessage(location));
        else if (!isRegularFile(path))
            out_.missing.append(nameInMessage(location));
        else if (chosenFileKind(path, probe_) == MediaKind::Unplayable)
            out_.unplayable.append(nameInMessage(path));
        else
            out_.entries.append(path);
    }

  private:
    // The path on this computer, "" for an address of another computer.
    QString localPath(const QString& location, bool uriOnly) const {
        static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+:"));
        // "C:\Music" has a scheme-like start of one letter: that is a drive, not an address.
        if (scheme.match(location).hasMatch()) {
            const QUrl url(location);
            if (url.scheme().compare(u"file", Qt::CaseInsensitive) != 0)
                return {};
            // "file://localhost/..." is this computer as much as "file:///..." is; any other
            // host is another computer, whatever path follows.
            const QString host = url.host();
            if (!host.isEmpty() && host.compare(u"localhost", Qt::CaseInsensitive) != 0)
                return {};
            return QDir::cleanPath(base_.absoluteFilePath(url.path(QUrl::FullyDecoded)));
        }
        // XSPF's locations are addresses, relative ones too, so their escapes are decoded.
        const QString written = uriOnly ? QUrl::fromPercentEncoding(location.toUtf8()) : location;
        const QString path = QDir::cleanPath(base_.absoluteFilePath(written));
        if (isRegularFile(path) || !written.contains(u'\\'))
            return path;
        QString forward = written;
        forward.replace(u'\\', u'/');
        return QDir::cleanPath(base_.absoluteFilePath(forward));
    }

    QDir base_;
    MediaProbe& probe_;
    ImportedPlaylist& out_;
    int taken_ = 0;
};

// No line longer than a path is held whole: its start is enough to name it in the message.
LineReader linesOf(QIODevice& file) {
    return LineReader(file, kMaxEntryBytes + 1);
}

void readM3u(QIODevice& file, Locations& locations, ImportedPlaylist& out) {
    LineReader reader = linesOf(file);
    QByteArray line;
    while (reader.next(&line)) {
        if (line.isEmpty())
            continue;
        const QString text = decodeLine(line).trimmed();
        if (text.startsWith(u'#')) {
            // #EXTM3U, #EXTINF and the other comments carry no file; one names the playlist.
            static const QLatin1String kTitle("#PLAYLIST:");
            if (out.title.isEmpty() && text.startsWith(kTitle, Qt::CaseInsensitive))
                out.title = text.mid(kTitle.size()).trimmed();
            continue;
        }
        if (text.isEmpty())
            continue;
        if (!locations.room())
            return;
        locations.take(text, false, reader.lineWasCut());
    }
}

void readPls(QIODevice& file, Locations& locations, ImportedPlaylist& out) {
    static const QRegularExpression fileKey(QStringLiteral("^File(\\d+)\\s*=(.*)$"),
                                            QRegularExpression::CaseInsensitiveOption);
    struct Location {
        QString text;
        bool cut = false;
    };
    // The entries go by their number, as players read them; of more than fit, the first
    // numbers are kept.
    QMap<qint64, Location> byNumber;
    LineReader reader = linesOf(file);
    QByteArray line;
    while (reader.next(&line)) {
        const QRegularExpressionMatch m = fileKey.match(decodeLine(line).trimmed());
        if (!m.hasMatch())
            continue;
        byNumber.insert(m.capturedView(1).toLongLong(), {m.captured(2), reader.lineWasCut()});
        if (byNumber.size() > kMaxPlaylistEntries) {
            byNumber.erase(std::prev(byNumber.end()));
            out.truncated = true;
        }
    }
    for (const Location& location : std::as_const(byNumber))
        locations.take(location.text, false, location.cut);
}

// The text of the element just begun, up to its end, holding at most `most` characters of it.
QString elementText(QXmlStreamReader& xml, qsizetype most, bool* cut) {
    QString text;
    int depth = 1;
    while (depth > 0 && !xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            ++depth;
        } else if (xml.isEndElement()) {
            --depth;
        } else if (xml.isCharacters()) {
            const QStringView part = xml.text();
            const qsizetype room = most - text.size();
            text += part.left(room);
            *cut = *cut || part.size() > room;
        }
    }
    return text;
}

void readXspf(QIODevice& file, Locations& locations, ImportedPlaylist& out) {
    QXmlStreamReader xml(&file);
    int depth = 0;  // 1 inside <playlist>
    bool inTrack = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement()) {
            --depth;
            if (xml.name() == u"track")
                inTrack = false;
            continue;
        }
        if (!xml.isStartElement())
            continue;
        ++depth;
        bool cut = false;
        if (xml.name() == u"track") {
            inTrack = true;
        } else if (inTrack && xml.name() == u"location") {
            if (!locations.room())
                return;
            const QString location = elementText(xml, kMaxAddressCharacters, &cut);
            --depth;
            locations.take(location, true, cut);
        } else if (depth == 2 && xml.name() == u"title" && out.title.isEmpty()) {
            out.title = elementText(xml, kMaxEntryBytes, &cut).trimmed();
            --depth;
        }
    }
}

QString withoutAccents(const QString& text) {
    QString plain;
    for (QChar c : text.normalized(QString::NormalizationForm_KD)) {
        if (c.category() != QChar::Mark_NonSpacing)
            plain += c;
    }
    return plain;
}

// What is left of `text` as a playlist name, "" when nothing is.
QString nameFrom(const QString& text) {
    QString name = withoutAccents(text);
    for (QChar& c : name) {
        if (!isPlaylistNameCharacter(c))
            c = u' ';
    }
    // Only ASCII is left, so each character is one byte; a name too long is cut until it fits.
    name = name.simplified();
    while (!name.isEmpty() && !validatePlaylistName(name).isEmpty())
        name = name.chopped(1).trimmed();
    return name;
}

}  // namespace

ImportedPlaylist importPlaylist(const QString& path, QIODevice& file, MediaProbe& probe) {
    if (file.peek(3) == "\xEF\xBB\xBF")
        file.skip(3);
    ImportedPlaylist out;
    Locations locations(path, probe, out);
    switch (formatOf(path, file)) {
        case Format::M3u:
            readM3u(file, locations, out);
            break;
        case Format::Pls:
            readPls(file, locations, out);
            break;
        case Format::Xspf:
            readXspf(file, locations, out);
            break;
    }
    return out;
}

ImportedPlaylist importPlaylist(const QString& path, const QByteArray& bytes, MediaProbe& probe) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return importPlaylist(path, buffer, probe);
}

QString importedName(const QString& path, const QString& title) {
    if (QString name = nameFrom(title); !name.isEmpty())
        return name;
    const QString name = nameFrom(QFileInfo(path).completeBaseName());
    return name.isEmpty() ? QStringLiteral("Imported Playlist") : name;
}

QString importSummary(const QString& name, const ImportedPlaylist& playlist) {
    QString text = playlist.entries.isEmpty()
                       ? QStringLiteral(
                             "Nothing was imported: the playlist names no file that "
                             "exists on this computer")
                       : QStringLiteral("Imported the playlist \"") + nameInMessage(name) +
                             QStringLiteral("\" with ") +
                             counted(playlist.entries.size(), "entry", "entries");
    if (playlist.truncated)
        text += QStringLiteral(
                    "; the playlist names more than %1 entries, and the rest were "
                    "left out")
                    .arg(kMaxPlaylistEntries);
    if (!playlist.missing.isEmpty())
        text +=
            QStringLiteral("; ") +
            counted(playlist.missing.size(), "entry was not found: ", "entries were not found: ") +
            someNames(playlist.missing);
    if (!playlist.unplayable.isEmpty())
        text += QStringLiteral("; ") +
                counted(playlist.unplayable.size(),
                        "file was not playable: ", "files were not playable: ") +
                someNames(playlist.unplayable);
    if (!playlist.streams.isEmpty())
        text += QStringLiteral("; ") +
                counted(playlist.streams.size(), "stream was", "streams were") +
                QStringLiteral(" refused, as only files on this computer can be played: ") +
                someNames(playlist.streams);
    return text;
}

}  // namespace vellaro
