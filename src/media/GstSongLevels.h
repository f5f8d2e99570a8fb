#pragma once

#include <QHash>
#include <QString>
#include <functional>
#include <optional>

#include "media/GstHandles.h"
#include "media/WatchedPipeline.h"

namespace vellaro {

// Each song's loudness as a gain in decibels to the ReplayGain reference: the file's own
// ReplayGain tag where it has one, else a level measured once, in the background, and kept in
// a cache file keyed by the file's path, size and modification time.
class GstSongLevels {
  public:
    // `measured` is called from Qt's event loop when a measurement ends.
    explicit GstSongLevels(std::function<void(const QString& path, double gainDb)> measured);
    ~GstSongLevels();
    GstSongLevels(const GstSongLevels&) = delete;
    GstSongLevels& operator=(const GstSongLevels&) = delete;

    // Where measurements are kept; without one they last until the program ends.
    void setCacheFile(const QString& path);

    // The gain of the file that `playbin` has prerolled: its tag, else its cached measurement.
    // Empty when neither is known; then a song (no picture) is measured, and `measured` follows.
    std::optional<double> gainOf(GstElement* playbin, const QString& path);

  private:
    void measure(const QString& path);
    void finish(std::optional<double> gainDb);
    void loadCache();
    void saveCache() const;
    static gboolean onBusMessage(GstBus* bus, GstMessage* message, gpointer self);

    std::function<void(const QString&, double)> measured_;
    QString cacheFile_;
    struct Measured {
        qint64 size = 0;
        qint64 modified = 0;  // ms since the epoch
        double gainDb = 0;
    };
    // By path: a file changed since is measured again, and its line replaced.
    QHash<QString, Measured> cache_;
    // The measurement running, one at a time: a new song's replaces an unfinished one.
    std::unique_ptr<WatchedPipeline> analysis_;
    QString measuring_;
    std::optional<double> result_;
};

}  // namespace vellaro
