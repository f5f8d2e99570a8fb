#include "playlists/PlaylistImport.h"

#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <QUrl>
#include <QXmlStreamReader>

#include "playlists/MediaAddition.h"
#include "playlists/PlaylistNames.h"
#include "settings/TextLines.h"

namespace vellaro {

namespace {

enum class Format { M3u, Pls, Xspf };

QByteArray withoutBom(const QByteArray& bytes) {
    return bytes.startsWith("\xEF\xBB\xBF") ? bytes.mid(3) : bytes;
}

Format formatOf(const QString& path, const QByteArray& bytes) {
    const QString ending = QFileInfo(path).suffix().toLower();
    if (ending == u"pls")
        return Format::Pls;
    if (ending == u"xspf")
        return Format::Xspf;
    if (ending == u"m3u" || ending == u"m3u8")
        return Format::M3u;
    const QByteArray start = bytes.left(256).trimmed().toLower();
    if (start.startsWith("[playlist]"))
        return Format::Pls;
    if (start.startsWith("<?xml") || start.startsWith("<playlist"))
        return Format::Xspf;
    return Format::M3u;
}

// Where one location of the playlist leads.
void take(QString location, const QDir& base, bool uriOnly, ImportedPlaylist& out) {
    location = location.trimmed();
    if (location.isEmpty())
        return;
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+:"));
    // "C:\Music" has a scheme-like start of one letter: that is a drive, not an address.
    if (scheme.match(location).hasMatch()) {
        const QUrl url(location);
        if (url.scheme().compare(u"file", Qt::CaseInsensitive) != 0) {
            out.streams.append(location);
            return;
        }
        const QString path = url.toLocalFile();
        if (QFileInfo(path).isFile())
            out.entries.append(QDir::cleanPath(path));
        else
            out.missing.append(location);
        return;
    }
    // XSPF's locations are addresses, relative ones too, so their escapes are decoded.
    const QString written = uriOnly ? QUrl::fromPercentEncoding(location.toUtf8()) : location;
    QString path = QDir::cleanPath(base.absoluteFilePath(written));
    if (!QFileInfo(path).isFile() && written.contains(u'\\')) {
        QString forward = written;
        forward.replace(u'\\', u'/');
        path = QDir::cleanPath(base.absoluteFilePath(forward));
    }
    if (QFileInfo(path).isFile())
        out.entries.append(path);
    else
        out.missing.append(location);
}

void readM3u(const QByteArray& bytes, const QDir& base, ImportedPlaylist& out) {
    for (const QByteArray& line : splitLines(bytes)) {
        const QString text = decodeLine(line).trimmed();
        // #EXTM3U, #EXTINF and the other comments carry no file.
        if (!text.isEmpty() && !text.startsWith(u'#'))
            take(text, base, false, out);
    }
}

void readPls(const QByteArray& bytes, const QDir& base, ImportedPlaylist& out) {
    static const QRegularExpression fileKey(QStringLiteral("^File(\\d+)\\s*=(.*)$"),
                                            QRegularExpression::CaseInsensitiveOption);
    QMap<int, QString> byNumber;  // the entries go by their number, as players read them
    for (const QByteArray& line : splitLines(bytes)) {
        const QRegularExpressionMatch m = fileKey.match(decodeLine(line).trimmed());
        if (m.hasMatch())
            byNumber.insert(m.captured(1).toInt(), m.captured(2));
    }
    for (const QString& location : std::as_const(byNumber))
        take(location, base, false, out);
}

void readXspf(const QByteArray& bytes, const QDir& base, ImportedPlaylist& out) {
    QXmlStreamReader xml(bytes);
    bool inTrack = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == u"track")
            inTrack = true;
        else if (xml.isEndElement() && xml.name() == u"track")
            inTrack = false;
        else if (inTrack && xml.isStartElement() && xml.name() == u"location")
            take(xml.readElementText(), base, true, out);
    }
}

}  // namespace

ImportedPlaylist importPlaylist(const QString& path, const QByteArray& bytes) {
    const QByteArray text = withoutBom(bytes);
    const QDir base = QFileInfo(path).absoluteDir();
    ImportedPlaylist out;
    switch (formatOf(path, text)) {
        case Format::M3u:
            readM3u(text, base, out);
            break;
        case Format::Pls:
            readPls(text, base, out);
            break;
        case Format::Xspf:
            readXspf(text, base, out);
            break;
    }
    return out;
}

QString importedName(const QString& path) {
    QString name = QFileInfo(path).completeBaseName();
    for (QChar& c : name) {
        const bool allowed = (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') ||
                             (c >= u'0' && c <= u'9') || c == u' ' || c == u'\'' || c == u'_';
        if (!allowed)
            c = u' ';
    }
    // Only ASCII is left, so each character is one byte; a name too long is cut until it fits.
    name = name.simplified();
    while (!name.isEmpty() && !validatePlaylistName(name).isEmpty())
        name = name.chopped(1).trimmed();
    return name.isEmpty() ? QStringLiteral("Imported Playlist") : name;
}

QString importSummary(const QString& name, const ImportedPlaylist& playlist) {
    QString text = playlist.entries.isEmpty()
                       ? QStringLiteral(
                             "Nothing was imported: the playlist names no file that "
                             "exists on this computer")
                       : QStringLiteral("Imported the playlist \"") + name +
                             QStringLiteral("\" with ") +
                             counted(playlist.entries.size(), "entry", "entries");
    if (!playlist.missing.isEmpty())
        text +=
            QStringLiteral("; ") +
            counted(playlist.missing.size(), "entry was not found: ", "entries were not found: ") +
            someNames(playlist.missing);
    if (!playlist.streams.isEmpty())
        text += QStringLiteral("; ") +
                counted(playlist.streams.size(), "stream was", "streams were") +
                QStringLiteral(" refused, as only files on this computer can be played: ") +
                someNames(playlist.streams);
    return text;
}

}  // namespace vellaro
