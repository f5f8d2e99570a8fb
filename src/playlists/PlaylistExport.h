#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace vellaro {

// The formats a playlist goes out in, for other players to read.
enum class ExportFormat { M3u8, Pls, Xspf };

// The save chooser's kinds, M3U8 first.
QString exportFilters();

// Where and in which format to write, from what the carer gave the save chooser: the ending
// typed says the format; without one of ours, the kind chosen does, and its ending is added.
struct ExportTarget {
    QString path;
    ExportFormat format = ExportFormat::M3u8;
};
ExportTarget exportTarget(const QString& chosenPath, const QString& chosenFilter);

// The playlist `title` with these entries in the format: absolute paths (file:// addresses in
// XSPF), UTF-8, each with its name beside it as the format has one (#EXTINF, TitleN, title).
QByteArray exportPlaylist(ExportFormat format, const QString& title, const QStringList& entries);

}  // namespace vellaro
