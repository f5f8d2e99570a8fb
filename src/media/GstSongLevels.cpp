#include "media/GstSongLevels.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <climits>
#include <cmath>

#include "media/GstSoundfont.h"
#include "platform/RegularFile.h"
#include "platform/SafeSave.h"
#include "settings/TextLines.h"

namespace vellaro {

namespace {

// The sound alone, decoded as fast as the machine goes, into the ReplayGain analysis.
constexpr const char* kAnalysis =
    "uridecodebin name=source ! audioconvert ! audioresample ! rganalysis ! fakesink sync=false";
// A cache line: gain, size, modification time and path, by tabs (a path may hold spaces).
constexpr int kCacheFields = 4;
// The cache is never written larger than this (some hundred thousand songs), so a larger file
// is none of ours and is not read: a sparse file of a gigabyte held up the main menu for seconds.
constexpr qint64 kMaxCacheBytes = 32 * 1024 * 1024;
constexpr qsizetype kMaxCacheLineBytes = 64 + PATH_MAX;

std::optional<double> finiteGain(bool found, double gain) {
    return found && std::isfinite(gain) ? std::optional<double>(gain) : std::nullopt;
}

// The ReplayGain of the first sound stream that has one, as the file's tags say.
std::optional<double> taggedGain(GstElement* playbin) {
    gint streams = 0;
    g_object_get(playbin, "n-audio", &streams, nullptr);
    for (gint i = 0; i < streams; ++i) {
        GstTagList* tags = nullptr;
        g_signal_emit_by_name(playbin, "get-audio-tags", i, &tags);
        if (!tags)
            continue;
        gdouble gain = 0;
        const bool found = gst_tag_list_get_double(tags, GST_TAG_TRACK_GAIN, &gain);
        gst_tag_list_unref(tags);
        if (auto g = finiteGain(found, gain))
            return g;
    }
    return std::nullopt;
}

bool showsPicture(GstElement* playbin) {
    gint pictures = 0;
    g_object_get(playbin, "n-video", &pictures, nullptr);
    return pictures > 0;
}

}  // namespace

GstSongLevels::GstSongLevels(std::function<void(const QString&, double)> measured)
    : measured_(std::move(measured)) {}

GstSongLevels::~GstSongLevels() = default;

void GstSongLevels::setCacheFile(const QString& path) {
    cacheFile_ = path;
    loadCache();
}

std::optional<double> GstSongLevels::gainOf(GstElement* playbin, const QString& path) {
    if (auto tagged = taggedGain(playbin))
        return tagged;
    const QFileInfo file(path);
    const auto kept = cache_.constFind(file.absoluteFilePath());
    if (kept != cache_.constEnd() && kept->size == file.size() &&
        kept->modified == file.lastModified().toMSecsSinceEpoch())
        return kept->gainDb;
    // A movie's sound alone would cost decoding its picture too: movies play as they are.
    if (!showsPicture(playbin))
        measure(file.absoluteFilePath());
    return std::nullopt;
}

void GstSongLevels::measure(const QString& path) {
    if (analysis_ && measuring_ == path)
        return;
    analysis_.reset();
    GError* error = nullptr;
    ElementRef pipeline = adoptElement(gst_parse_launch(kAnalysis, &error));
    g_clear_error(&error);
    GCharRef uri(gst_filename_to_uri(QFile::encodeName(path).constData(), nullptr));
    if (!pipeline || !uri)
        return;
    ElementRef source(gst_bin_get_by_name(GST_BIN(pipeline.get()), "source"));
    if (!source)
        return;
    g_object_set(source.get(), "uri", uri.get(), nullptr);
    g_signal_connect(pipeline.get(), "deep-element-added",
                     G_CALLBACK(+[](GstBin*, GstBin*, GstElement* element, gpointer) {
                         useSmallSoundfont(element);
                     }),
                     nullptr);
    analysis_ = std::make_unique<WatchedPipeline>(std::move(pipeline));
    analysis_->watch(&GstSongLevels::onBusMessage, this);
    measuring_ = path;
    result_.reset();
    if (gst_element_set_state(analysis_->get(), GST_STATE_PLAYING) == GST_STATE_CHANGE_FAILURE)
        finish(std::nullopt);
}

gboolean GstSongLevels::onBusMessage(GstBus*, GstMessage* message, gpointer self) {
    auto& levels = *static_cast<GstSongLevels*>(self);
    switch (GST_MESSAGE_TYPE(message)) {
        case GST_MESSAGE_TAG: {
            GstTagList* tags = nullptr;
            gst_message_parse_tag(message, &tags);
            gdouble gain = 0;
            const bool found = gst_tag_list_get_double(tags, GST_TAG_TRACK_GAIN, &gain);
            gst_tag_list_unref(tags);
            if (auto g = finiteGain(found, gain))
                levels.result_ = g;
            break;
        }
        case GST_MESSAGE_EOS:
            levels.finish(levels.result_);
            break;
        case GST_MESSAGE_ERROR:
            levels.finish(std::nullopt);
            break;
        default:
            break;
    }
    return G_SOURCE_CONTINUE;
}

void GstSongLevels::finish(std::optional<double> gainDb) {
    const QString path = measuring_;
    // Removing the watch from inside its own call is allowed: GLib ends the source after it.
    analysis_.reset();
    measuring_.clear();
    if (!gainDb)
        return;
    const QFileInfo file(path);
    cache_.insert(path, {file.size(), file.lastModified().toMSecsSinceEpoch(), *gainDb});
    saveCache();
    measured_(path, *gainDb);
}

void GstSongLevels::loadCache() {
    cache_.clear();
    QFile file;
    if (cacheFile_.isEmpty() ||
        !openRegularFile(cacheFile_, file, kMaxCacheBytes).failure.isEmpty())
        return;
    LineReader reader(file, kMaxCacheLineBytes);
    QByteArray bytes;
    while (reader.next(&bytes)) {
        if (reader.lineWasCut())
            continue;
        const QString line = QString::fromUtf8(bytes);
        const QStringList fields = line.split(QLatin1Char('\t'));
        if (fields.size() != kCacheFields)
            continue;
        bool gainOk = false, sizeOk = false, timeOk = false;
        const Measured m{fields[1].toLongLong(&sizeOk), fields[2].toLongLong(&timeOk),
                         fields[0].toDouble(&gainOk)};
        if (gainOk && sizeOk && timeOk && std::isfinite(m.gainDb))
            cache_.insert(fields[3], m);
    }
}

void GstSongLevels::saveCache() const {
    if (cacheFile_.isEmpty())
        return;
    QByteArray bytes;
    for (auto it = cache_.constBegin(); it != cache_.constEnd(); ++it) {
        const QByteArray line = QStringLiteral("%1\t%2\t%3\t%4\n")
                                    .arg(it->gainDb, 0, 'f', 2)
                                    .arg(it->size)
                                    .arg(it->modified)
                                    .arg(it.key())
                                    .toUtf8();
        // Past the bound the reader keeps to, a song is measured again when it next plays.
        if (bytes.size() + line.size() > kMaxCacheBytes)
            break;
        bytes += line;
    }
    // A cache that cannot be written costs a measurement next time, nothing more.
    static_cast<void>(saveFileSafely(cacheFile_, bytes, QString()));
}

}  // namespace vellaro
