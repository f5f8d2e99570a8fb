#include "playback/Resume.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <climits>
#include <cmath>
#include <utility>

#include "platform/RegularFile.h"
#include "platform/SafeSave.h"
#include "settings/AppConfig.h"

namespace vellaro {

namespace {

// The points of the playlists played last; older ones give way, so the file stays small
// however many playlists come and go.
constexpr qsizetype kPlaylistsKept = 64;

// The largest file the points can make: each with a playlist's name and the longest path, every
// character of both written as a six-character escape at worst.
constexpr qint64 kMaxResumeFileBytes = kPlaylistsKept * (6 * (NAME_MAX + PATH_MAX) + 512);

const QString kPoints = QStringLiteral("points");
const QString kPlaylist = QStringLiteral("playlist");
const QString kFingerprint = QStringLiteral("fingerprint");
const QString kEntry = QStringLiteral("entry");
const QString kSeconds = QStringLiteral("seconds");

QByteArray fingerprintOf(const QStringList& entries) {
    return QCryptographicHash::hash(entries.join(QLatin1Char('\n')).toUtf8(),
                                    QCryptographicHash::Sha256)
        .toHex();
}

// The kept points, most recent first; a file that is missing or not ours reads as none.
QJsonArray readPoints(const QString& path) {
    const std::optional<QByteArray> bytes = readRegularFile(path, kMaxResumeFileBytes);
    if (!bytes)
        return {};
    return QJsonDocument::fromJson(*bytes).object().value(kPoints).toArray();
}

}  // namespace

ResumePoint resumePointAt(const QString& entry, double position, double duration) {
    const bool known = duration > 0;
    const bool longEntry = !known || duration > kLongEntrySeconds;
    return {entry, longEntry ? std::max(position, 0.0) : 0.0};
}

Resume::Resume(const PlayerSettings& settings, const QString& folder)
    : settings_(settings), path_(folder + QLatin1Char('/') + fileName()) {}

std::optional<Resume::Start> Resume::begin(const QString& playlist, const QStringList& entries,
                                           const QStringList& songs) {
    live_ = Live{playlist, fingerprintOf(entries)};
    if (!settings_.Resume)
        return std::nullopt;
    for (const QJsonValue& value : readPoints(path_)) {
        const QJsonObject point = value.toObject();
        if (point.value(kPlaylist).toString() != playlist)
            continue;
        if (point.value(kFingerprint).toString().toLatin1() != live_->fingerprint)
            return std::nullopt;
        const QString entry = point.value(kEntry).toString();
        const qsizetype at = songs.indexOf(entry);
        if (at < 0 || !QFileInfo::exists(entry))
            return std::nullopt;
        // The engine holds the point to the entry's length; here only what is no point at all
        // (below the start, not a number) starts the entry from its beginning.
        const double seconds = point.value(kSeconds).toDouble();
        return Start{static_cast<qint16>(at + 1),
                     std::isfinite(seconds) && seconds > 0 ? seconds : 0.0};
    }
    return std::nullopt;
}

void Resume::keep(const ResumePoint& here) {
    const std::optional<Live> live = std::exchange(live_, std::nullopt);
    if (!live || !settings_.Resume || here.entry.isEmpty())
        return;
    QJsonArray points{QJsonObject{{kPlaylist, live->playlist},
                                  {kFingerprint, QString::fromLatin1(live->fingerprint)},
                                  {kEntry, here.entry},
                                  {kSeconds, here.seconds}}};
    for (const QJsonValue& value : readPoints(path_))
        if (value.toObject().value(kPlaylist).toString() != live->playlist &&
            points.size() < kPlaylistsKept)
            points.append(value);
    const QByteArray bytes = QJsonDocument(QJsonObject{{kPoints, points}}).toJson();
    // Nobody at the player could act on a message; the next session starts as usual.
    const QString failed = saveFileSafely(path_, bytes, QStringLiteral("The resume point"));
    if (!failed.isEmpty())
        qWarning("%s", qPrintable(failed));
}

}  // namespace vellaro
