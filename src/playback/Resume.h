#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <optional>

namespace vellaro {

struct PlayerSettings;

// Where a playlist was left: the entry, and for a long entry the seconds into it.
struct ResumePoint {
    QString entry;
    double seconds = 0;
};

// An entry longer than this goes on from where it was left; a shorter one starts again.
inline constexpr double kLongEntrySeconds = 5 * 60;

// The point to keep for an entry left at `position` of `duration` seconds (0: not known, as
// before the entry was loaded, where `position` is the point it was to start from).
ResumePoint resumePointAt(const QString& entry, double position, double duration);

// Keeps, per playlist, where its last session was left, in a small file of its own in the
// application directory, and finds there where the next session of the playlist starts. The
// point holds only for the playlist as it was: a playlist whose entries changed, or whose
// entry is gone, starts as if nothing had been kept. Nothing is read or kept while the
// carer's setting is off.
class Resume {
  public:
    Resume(const PlayerSettings& settings, const QString& folder);

    static QString fileName() { return QStringLiteral("vellaro-resume.json"); }

    // Where the playing order starts: the position (1-based) in `songs` and the seconds.
    struct Start {
        qint16 songIndex = 1;
        double seconds = 0;
    };
    // A session of `playlist` begins; `entries` in the file's order, `songs` in the order they
    // play. The point kept for it, if one holds.
    std::optional<Start> begin(const QString& playlist, const QStringList& entries,
                               const QStringList& songs);
    // What plays is no playlist (the music CD): nothing to keep.
    void beginWithoutPlaylist() { live_.reset(); }
    // The session of the playlist begun last ends at `here`; once per session.
    void keep(const ResumePoint& here);

  private:
    struct Live {
        QString playlist;
        QByteArray fingerprint;
    };

    const PlayerSettings& settings_;
    QString path_;
    std::optional<Live> live_;
};

}  // namespace vellaro
