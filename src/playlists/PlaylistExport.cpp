#include "playlists/PlaylistExport.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>
#include <QXmlStreamWriter>
#include <array>

namespace vellaro {

namespace {

struct FormatInfo {
    ExportFormat format;
    const char* ending;
    const char* filter;
};

constexpr std::array<FormatInfo, 3> kFormats{{
    {ExportFormat::M3u8, "m3u8", "M3U8 playlist (*.m3u8)"},
    {ExportFormat::Pls, "pls", "PLS playlist (*.pls)"},
    {ExportFormat::Xspf, "xspf", "XSPF playlist (*.xspf)"},
}};

// Line ends as in our own files; the other players read CR LF and LF alike.
constexpr const char* kLineEnd = "\r\n";

QString absolute(const QString& entry) {
    return QDir::cleanPath(QFileInfo(entry).absoluteFilePath());
}

QString shownName(const QString& entry) {
    return QFileInfo(entry).completeBaseName();
}

// Neither CR nor LF can stand inside a line of these formats.
QString oneLine(QString text) {
    text.replace(u'\r', u' ');
    text.replace(u'\n', u' ');
    return text;
}

QByteArray m3u8(const QStringList& entries) {
    QByteArray out = QByteArray("#EXTM3U") + kLineEnd;
    for (const QString& entry : entries) {
        // -1: the length is not known without opening the file.
        out += "#EXTINF:-1," + oneLine(shownName(entry)).toUtf8() + kLineEnd;
        out += absolute(entry).toUtf8() + kLineEnd;
    }
    return out;
}

QByteArray pls(const QStringList& entries) {
    QByteArray out = QByteArray("[playlist]") + kLineEnd;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const QByteArray n = QByteArray::number(i + 1);
        out += "File" + n + "=" + absolute(entries[i]).toUtf8() + kLineEnd;
        out += "Title" + n + "=" + oneLine(shownName(entries[i])).toUtf8() + kLineEnd;
        out += "Length" + n + "=-1" + kLineEnd;
    }
    out += "NumberOfEntries=" + QByteArray::number(entries.size()) + kLineEnd;
    out += QByteArray("Version=2") + kLineEnd;
    return out;
}

QByteArray xspf(const QString& title, const QStringList& entries) {
    QByteArray out;
    QXmlStreamWriter xml(&out);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("playlist"));
    xml.writeAttribute(QStringLiteral("version"), QStringLiteral("1"));
    xml.writeDefaultNamespace(QStringLiteral("http://xspf.org/ns/0/"));
    xml.writeTextElement(QStringLiteral("title"), title);
    xml.writeStartElement(QStringLiteral("trackList"));
    for (const QString& entry : entries) {
        xml.writeStartElement(QStringLiteral("track"));
        // An address: "#", "%", spaces and the like are escaped, as the format asks.
        xml.writeTextElement(QStringLiteral("location"),
                             QUrl::fromLocalFile(absolute(entry)).toString(QUrl::FullyEncoded));
        xml.writeTextElement(QStringLiteral("title"), shownName(entry));
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndDocument();
    return out;
}

}  // namespace

QString exportFilters() {
    QStringList filters;
    for (const FormatInfo& f : kFormats)
        filters.append(QString::fromLatin1(f.filter));
    return filters.join(QStringLiteral(";;"));
}

ExportTarget exportTarget(const QString& chosenPath, const QString& chosenFilter) {
    const QString ending = QFileInfo(chosenPath).suffix().toLower();
    if (ending == u"m3u")
        return {chosenPath, ExportFormat::M3u8};
    for (const FormatInfo& f : kFormats)
        if (ending == QLatin1String(f.ending))
            return {chosenPath, f.format};
    FormatInfo chosen = kFormats.front();
    for (const FormatInfo& f : kFormats)
        if (chosenFilter == QLatin1String(f.filter))
            chosen = f;
    return {chosenPath + QLatin1Char('.') + QLatin1String(chosen.ending), chosen.format};
}

QByteArray exportPlaylist(ExportFormat format, const QString& title, const QStringList& entries) {
    switch (format) {
        case ExportFormat::Pls:
            return pls(entries);
        case ExportFormat::Xspf:
            return xspf(title, entries);
        case ExportFormat::M3u8:
            break;
    }
    return m3u8(entries);
}

}  // namespace vellaro
