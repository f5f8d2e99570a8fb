#include "media/GstMediaEngine.h"

#include <gst/audio/gstaudiobasesink.h>
#include <gst/audio/streamvolume.h>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <filesystem>

#include "media/DecoderThreads.h"
#include "media/GstHandOver.h"
#include "media/GstHandles.h"
#include "media/GstSongLevels.h"
#include "media/GstSoundfont.h"
#include "media/GstVideoHandoff.h"
#include "media/LightSoundPath.h"
#include "media/WatchedPipeline.h"
#include "platform/GstStart.h"

namespace vellaro {

namespace {

// Ample for a local file to preroll; one that takes longer is passed over like a bad one.
constexpr GstClockTime kLoadTimeout = 3 * GST_SECOND;
// How often an entry without a sound output looks for one again; the look costs a connection.
constexpr int kOutputCheckMs = 1000;
// An output that fails this often in a row, each time within kSettledMs of being set up
// again, is taken for a broken engine.
constexpr int kQuickLossesToGiveUp = 3;
constexpr qint64 kSettledMs = 5000;
// A play this soon after the preroll loses no more than this to the stream's running clock,
// so the usual load-then-play of the next entry keeps its stream and its short gap.
constexpr qint64 kStaleStreamMs = 40;
// After a hand-over the playbin may not report the end of the file: while it plays, it is
// watched from a second on, at its expected end, then this closely until it stalls.
constexpr double kEndCheckSeconds = 0.02;
constexpr double kLongestEndCheckSeconds = 60;
constexpr int kFirstEndCheckMs = 1000;
// A pause this long is more than a moment's hold (a switch let go of and pressed again).
constexpr int kLetGoAfterMs = 1000;
// playbin's flag that leaves the decoded frames as they are for the video sink.
constexpr guint kNativeVideo = 1U << 6;

// Follows links; false for a FIFO, a device, a folder or a missing file.
bool isRegularFile(const QString& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(QFile::encodeName(path).toStdString(), error);
}

// The element that talks to the sound server, inside the automatic sink; null when the
// automatic sink chose one that is not a sound output (its fake sink).
ElementRef soundOutput(GstElement* sink) {
    if (GST_IS_AUDIO_BASE_SINK(sink))
        return ElementRef(GST_ELEMENT(gst_object_ref(sink)));
    if (!GST_IS_BIN(sink))
        return {};
    ElementRef found;
    GstIterator* children = gst_bin_iterate_recurse(GST_BIN(sink));
    GValue child = G_VALUE_INIT;
    while (!found && gst_iterator_next(children, &child) == GST_ITERATOR_OK) {
        auto* element = GST_ELEMENT(g_value_get_object(&child));
        if (GST_IS_AUDIO_BASE_SINK(element))
            found.reset(GST_ELEMENT(gst_object_ref(element)));
        g_value_reset(&child);
    }
    g_value_unset(&child);
    gst_iterator_free(children);
    return found;
}

// Whether the automatic sink would find a sound output now (it falls back to a fake sink
// while the sound server is away).
bool soundOutputAvailable() {
    ElementRef probe = makeElement("autoaudiosink");
    if (!probe || gst_element_set_state(probe.get(), GST_STATE_READY) == GST_STATE_CHANGE_FAILURE)
        return false;
    const bool found = soundOutput(probe.get()) != nullptr;
    gst_element_set_state(probe.get(), GST_STATE_NULL);
    return found;
}

}  // namespace

struct GstMediaEngine::Pipeline {
    explicit Pipeline(GstMediaEngine& engine);
    ~Pipeline();

    bool usable() const { return playbin.watched(); }
    // Prerolls the file; None once it can play.
    MediaError load(const QString& path);
    bool setUri(const QString& path);
    void unload();
    // To READY, dropping the old run's messages so that a late EOS cannot end the next run.
    // True when a file handed over had not begun: it is forgotten.
    bool rewind();
    // None, or the error that a refused state change left on the bus (the file is unloaded).
    MediaError go(GstState target);
    MediaError takeError();
    MediaError sort(GstMessage* error) const;
    // True from the preroll until the sound server has begun to play the stream.
    bool soundNotStarted() const;
    // True once loaded onto the automatic sink's fake fallback (never for a file without
    // sound, whose output is not set up at all).
    bool withoutSoundOutput() const;

    static gboolean onBusMessage(GstBus* bus, GstMessage* message, gpointer self);
    static void onElementSetup(GstElement* playbin, GstElement* element, gpointer);

    GstMediaEngine& owner;
    GstVideoHandoff video;
    ElementRef audioSink;
    WatchedPipeline playbin;
    GstHandOver handOver{playbin.get(), audioSink.get()};
};

GstMediaEngine::Pipeline::Pipeline(GstMediaEngine& engine)
    : owner(engine), audioSink(makeElement("autoaudiosink")), playbin(makeElement("playbin")) {
    if (!playbin.get() || !audioSink || !video.sink())
        return;
    // Never playbin's own video sink choice: autovideosink crashes on machines without a
    // usable one. The audio sink is ours too, so that its errors can be told apart.
    g_object_set(playbin.get(), "audio-sink", audioSink.get(), "video-sink", video.sink(), nullptr);
    // The video sink scales and converts the frames itself: none of playbin's own on the way.
    guint flags = 0;
    g_object_get(playbin.get(), "flags", &flags, nullptr);
    g_object_set(playbin.get(), "flags", flags | kNativeVideo, nullptr);
    g_signal_connect(playbin.get(), "element-setup", G_CALLBACK(&Pipeline::onElementSetup),
                     nullptr);
    paceSoundOutput(audioSink.get());
    playbin.watch(&Pipeline::onBusMessage, this);
}

// The streaming threads end before the hand-over that they call goes.
GstMediaEngine::Pipeline::~Pipeline() {
    handOver.release();
    if (playbin.get())
        gst_element_set_state(playbin.get(), GST_STATE_NULL);
}

bool GstMediaEngine::Pipeline::setUri(const QString& path) {
    // A URI made from the path, so that "#", "?", "%" and spaces are name, not URI syntax.
    GCharRef uri(gst_filename_to_uri(QFile::encodeName(path).constData(), nullptr));
    if (uri)
        g_object_set(playbin.get(), "uri", uri.get(), nullptr);
    return uri != nullptr;
}

MediaError GstMediaEngine::Pipeline::load(const QString& path) {
    // Regular files only: opening a FIFO or a device can block for good, inside the state
    // change and out of reach of the bounded wait below.
    if (!isRegularFile(path))
        return MediaError::FileUnplayable;
    if (!setUri(path))
        return MediaError::FileUnplayable;
    switch (gst_element_set_state(playbin.get(), GST_STATE_PAUSED)) {
        case GST_STATE_CHANGE_FAILURE:
            return takeError();
        case GST_STATE_CHANGE_ASYNC:
            break;
        default:
            return MediaError::None;
    }
    MessageRef error;
    if (playbin.awaitAsyncDone(kLoadTimeout, &error))
        return MediaError::None;
    const MediaError kind = error ? sort(error.get()) : MediaError::FileUnplayable;
    unload();
    return kind;
}

void GstMediaEngine::Pipeline::unload() {
    handOver.reset();
    gst_element_set_state(playbin.get(), GST_STATE_NULL);  // this flushes the bus too
    video.dropPending();
}

bool GstMediaEngine::Pipeline::rewind() {
    const bool handedOver = handOver.reset();
    playbin.toReadyDroppingMessages();
    // A file handed over that had not begun would otherwise be the one the next play starts.
    if (handedOver)
        setUri(owner.fileName_);
    return handedOver;
}

MediaError GstMediaEngine::Pipeline::go(GstState target) {
    if (gst_element_set_state(playbin.get(), target) != GST_STATE_CHANGE_FAILURE) {
        return MediaError::None;
    }
    return takeError();
}

MediaError GstMediaEngine::Pipeline::takeError() {
    MessageRef message(gst_bus_pop_filtered(playbin.bus(), GST_MESSAGE_ERROR));
    const MediaError kind = message ? sort(message.get()) : MediaError::FileUnplayable;
    unload();
    return kind;
}

bool GstMediaEngine::Pipeline::soundNotStarted() const {
    ElementRef output = soundOutput(audioSink.get());
    if (!output)
        return false;
    GstAudioBaseSink* sink = GST_AUDIO_BASE_SINK(output.get());
    GST_OBJECT_LOCK(sink);
    GstAudioRingBuffer* buffer = sink->ringbuffer;
    const bool notStarted = buffer && gst_audio_ring_buffer_is_acquired(buffer) &&
                            g_atomic_int_get(&buffer->state) == GST_AUDIO_RING_BUFFER_STATE_STOPPED;
    GST_OBJECT_UNLOCK(sink);
    return notStarted;
}

bool GstMediaEngine::Pipeline::withoutSoundOutput() const {
    GstPad* input = gst_element_get_static_pad(audioSink.get(), "sink");
    const bool used = input && gst_pad_is_linked(input);
    if (input)
        gst_object_unref(input);
    return used && !soundOutput(audioSink.get());
}

// A fault of the sound output would fail every file, so the engine is broken; a fault
// anywhere else, or one about the stream's format even inside the output, is the file's.
MediaError GstMediaEngine::Pipeline::sort(GstMessage* error) const {
    GError* details = nullptr;
    gst_message_parse_error(error, &details, nullptr);
    const bool aboutFormat = details && details->domain == GST_STREAM_ERROR;
    g_clear_error(&details);
    GstObject* source = GST_MESSAGE_SRC(error);
    const bool inOutput = source && gst_object_has_as_ancestor(source, GST_OBJECT(audioSink.get()));
    return inOutput && !aboutFormat ? MediaError::EngineBroken : MediaError::FileUnplayable;
}

gboolean GstMediaEngine::Pipeline::onBusMessage(GstBus*, GstMessage* message, gpointer self) {
    auto& pipeline = *static_cast<Pipeline*>(self);
    switch (GST_MESSAGE_TYPE(message)) {
        case GST_MESSAGE_EOS:
            pipeline.owner.onEndOfStream();
            break;
        case GST_MESSAGE_APPLICATION:
            if (gst_message_has_name(message, GstHandOver::kReachedMessage))
                pipeline.owner.checkHeard();
            break;
        case GST_MESSAGE_ERROR: {
            const MediaError kind = pipeline.sort(message);
            // A next file that fails before it begins holds up the loaded one for good: that
            // one ends there, and the next is tried again by its own load.
            if (pipeline.handOver.dropPending() && kind == MediaError::FileUnplayable) {
                pipeline.owner.onEndOfStream();
                break;
            }
            pipeline.unload();
            if (kind == MediaError::EngineBroken)
                pipeline.owner.onOutputLost();
            else
                pipeline.owner.onFailure(kind);
            break;
        }
        default:
            break;
    }
    return G_SOURCE_CONTINUE;
}

void GstMediaEngine::Pipeline::onElementSetup(GstElement*, GstElement* element, gpointer) {
    setUpPictureDecoder(element);
    useSmallSoundfont(element);
}

GstMediaEngine::GstMediaEngine()
    : levels_(std::make_unique<GstSongLevels>([this](const QString& path, double gainDb) {
          // A measurement that ends during its song levels the rest of it.
          if (loaded_ && level_.levelSongs && path == QFileInfo(fileName_).absoluteFilePath()) {
              entryGainDb_ = gainDb;
              applyLevel();
          }
      })) {
    outputCheck_.setInterval(kOutputCheckMs);
    QObject::connect(&outputCheck_, &QTimer::timeout, [this] { checkOutput(); });
    // Steps of about 1 dB: smooth to the ear, and few wake-ups.
    fade_.setInterval(10);
    QObject::connect(&fade_, &QTimer::timeout, [this] { fadeStep(); });
    endCheck_.setSingleShot(true);
    QObject::connect(&endCheck_, &QTimer::timeout, [this] { watchTheEnd(); });
    heardCheck_.setSingleShot(true);
    heardCheck_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&heardCheck_, &QTimer::timeout, [this] { checkHeard(); });
    letGo_.setSingleShot(true);
    letGo_.setInterval(kLetGoAfterMs);
    QObject::connect(&letGo_, &QTimer::timeout, [this] { letGoOfTheStream(); });
}

// The playbin is made at the first file, so that the window shows before GStreamer starts.
void GstMediaEngine::makePipeline() {
    if (pipeline_)
        return;
    gst_start::waitUntilReady();
    preferLightMp3Decoder();
    pipeline_ = std::make_unique<Pipeline>(*this);
    pipeline_->video.setOutput(videoOutput_);
    pipeline_->video.setArea(videoArea_);
    if (!pipeline_->usable())
        error_ = MediaError::EngineBroken;
}

GstMediaEngine::~GstMediaEngine() = default;

void GstMediaEngine::setNextFileName(const QString& path) {
    nextFileName_ = path;
    if (!path.isEmpty())
        makePipeline();
    if (pipeline_ && pipeline_->usable())
        pipeline_->handOver.setNext(path);
}

void GstMediaEngine::setFileName(const QString& path) {
    makePipeline();
    if (path.isEmpty() && pipeline_->usable())
        pipeline_->handOver.setNext({});
    fileName_ = path;
    state_ = kPlayStateStopped;
    stopWatchingTheEnd();
    letGo_.stop();
    heldAt_.reset();
    loaded_ = atEnd_ = outputLost_ = false;
    quickLosses_ = 0;
    reopened_.invalidate();
    outputCheck_.stop();
    if (!pipeline_->usable())
        return;  // stays EngineBroken
    pipeline_->unload();
    error_ = path.isEmpty() ? MediaError::None : pipeline_->load(path);
    loaded_ = !path.isEmpty() && error_ == MediaError::None;
    heardDuration_ = loaded_ ? playbinDuration() : 0;
    loadedAt_.start();
    takeEntryGain();
    if (loaded_ && pipeline_->withoutSoundOutput())
        outputCheck_.start();
}

void GstMediaEngine::play() {
    if (outputLost_ && state_ != kPlayStatePlaying) {
        state_ = kPlayStatePlaying;  // once the output is set up again
        return;
    }
    if (!loaded_ || state_ == kPlayStatePlaying)
        return;
    letGo_.stop();
    if (heldAt_) {
        const MediaError lost = takeBackTheStream();
        if (lost != MediaError::None)
            return onFailure(lost);
    }
    // After EOS the pipeline still stands at the end, in PLAYING. And a server stream that was
    // set up by the preroll but has not played yet runs its clock on meanwhile: the first
    // sound would come after a silence as long as the wait. Nothing of it has been heard, so
    // READY lets go of it and the play sets up a new one.
    // Not when the file ran out as it prerolled and waits to be followed: its follower then
    // starts from the READY that this would go through, and the playbin can lose its way
    // between them (its state changes over and over, and the file never ends).
    const bool stale = loadedAt_.elapsed() > kStaleStreamMs && pipeline_->soundNotStarted() &&
                       !pipeline_->handOver.waitingForPlay();
    if (atEnd_ || stale) {
        pipeline_->rewind();
        // The server's new stream would start at full volume.
        applyLevel();
    }
    atEnd_ = false;
    const MediaError refused = pipeline_->go(GST_STATE_PLAYING);
    if (refused != MediaError::None)
        return onFailure(refused);
    state_ = kPlayStatePlaying;
    pipeline_->handOver.arm();
    // A pause between a follower's arrival at the output and its first sound.
    checkHeard();
    if (endWatched_) {
        endCheckAt_ = -1;
        endCheck_.start(kFirstEndCheckMs);
    }
}

void GstMediaEngine::pause() {
    if (state_ != kPlayStatePlaying)
        return;
    if (outputLost_) {
        state_ = kPlayStatePaused;
        return;
    }
    pipeline_->handOver.release();
    endCheck_.stop();  // nothing ends while paused, and nothing wakes for it
    heardCheck_.stop();
    const MediaError refused = pipeline_->go(GST_STATE_PAUSED);
    if (refused != MediaError::None)
        return onFailure(refused);
    state_ = kPlayStatePaused;
    letGo_.start();
}

void GstMediaEngine::letGoOfTheStream() {
    // A movie keeps its stream: set up again, it would show its first picture for a moment.
    gint videoStreams = 0;
    g_object_get(pipeline_->playbin.get(), "n-video", &videoStreams, nullptr);
    if (state_ != kPlayStatePaused || !loaded_ || outputLost_ || videoStreams > 0)
        return;
    const double at = position();
    heldLength_ = duration();
    heldAt_ = at;
    // The song paused within moments of its end may have been followed already: the file
    // named next is to be followed again.
    if (pipeline_->rewind())
        pipeline_->handOver.setNext(nextFileName_);
}

MediaError GstMediaEngine::takeBackTheStream() {
    const double at = *heldAt_;
    heldAt_.reset();
    const MediaError error = pipeline_->load(fileName_);
    if (error != MediaError::None)
        return error;
    GstElement* playbin = pipeline_->playbin.get();
    // Accurate, so that the song goes on from the very sample it was paused at.
    if (at > 0 &&
        gst_element_seek_simple(playbin, GST_FORMAT_TIME,
                                GstSeekFlags(GST_SEEK_FLAG_FLUSH | GST_SEEK_FLAG_ACCURATE),
                                gint64(at * GST_SECOND)))
        gst_element_get_state(playbin, nullptr, nullptr, kLoadTimeout);
    // The server's new stream would start at full volume; and it is fresh, not stale.
    applyLevel();
    loadedAt_.start();
    return MediaError::None;
}

void GstMediaEngine::stop() {
    stopWatchingTheEnd();
    letGo_.stop();
    heldAt_.reset();
    if (pipeline_ && pipeline_->usable())
        pipeline_->handOver.setNext({});
    if (outputLost_)
        state_ = kPlayStateStopped;
    if (!loaded_)
        return;
    // READY lets go of the sound output at once, and the next play starts from the beginning.
    pipeline_->rewind();
    applyLevel();
    state_ = kPlayStateStopped;
    atEnd_ = false;
}

void GstMediaEngine::setVideoOutput(VideoOutput* output) {
    videoOutput_ = output;
    if (pipeline_)
        pipeline_->video.setOutput(output);
}

void GstMediaEngine::setVideoArea(QSize area) {
    videoArea_ = area;
    if (pipeline_)
        pipeline_->video.setArea(area);
}

void GstMediaEngine::setDucked(bool ducked) {
    const double target = ducked ? kDuckDecibels : 0.0;
    if (target == fadeTo_ && (fade_.isActive() || levelDb_ == target))
        return;
    fadeFrom_ = levelDb_;
    fadeTo_ = target;
    fadeClock_.start();
    fade_.start();
    fadeStep();
}

void GstMediaEngine::fadeStep() {
    // A fade that turns back half way takes only the time of the way back.
    const double way = std::abs(fadeTo_ - fadeFrom_) / std::abs(kDuckDecibels);
    const double part =
        way <= 0 ? 1.0 : std::min(1.0, double(fadeClock_.elapsed()) / (kDuckFadeMs * way));
    levelDb_ = fadeFrom_ + (fadeTo_ - fadeFrom_) * part;
    if (part >= 1.0) {
        levelDb_ = fadeTo_;
        fade_.stop();
    }
    applyLevel();
}

void GstMediaEngine::setLevelCacheFile(const QString& path) {
    levels_->setCacheFile(path);
}

void GstMediaEngine::setStreamLevel(const StreamLevel& level) {
    const bool startsLevelling = level.levelSongs && !level_.levelSongs;
    level_ = level;
    if (startsLevelling)
        takeEntryGain();
    applyLevel();
}

void GstMediaEngine::takeEntryGain() {
    entryGainDb_ = 0;
    if (loaded_ && level_.levelSongs)
        entryGainDb_ = levels_->gainOf(pipeline_->playbin.get(), fileName_).value_or(0.0);
    applyLevel();
}

void GstMediaEngine::applyLevel() {
    if (!pipeline_ || !pipeline_->usable())
        return;
    const double entryGain = level_.levelSongs ? entryGainDb_ : 0.0;
    const double factor = streamFactor(level_, entryGain) * std::pow(10.0, levelDb_ / 20.0);
    gst_stream_volume_set_volume(GST_STREAM_VOLUME(pipeline_->playbin.get()),
                                 GST_STREAM_VOLUME_FORMAT_LINEAR, factor);
}

double GstMediaEngine::position() const {
    if (!loaded_)
        return 0;
    if (heldAt_)
        return *heldAt_;
    // The playbin already answers for the follower: what is heard is the end of this file.
    if (pipeline_->handOver.reachedUnheard())
        return heardDuration_;
    gint64 at = 0;
    if (!gst_element_query_position(pipeline_->playbin.get(), GST_FORMAT_TIME, &at))
        return 0;
    return double(at) / GST_SECOND;
}

double GstMediaEngine::duration() const {
    if (!loaded_)
        return 0;
    if (heldAt_)
        return heldLength_;
    if (pipeline_->handOver.reachedUnheard())
        return heardDuration_;
    return playbinDuration();
}

double GstMediaEngine::playbinDuration() const {
    gint64 length = 0;
    if (!gst_element_query_duration(pipeline_->playbin.get(), GST_FORMAT_TIME, &length))
        return 0;
    return double(length) / GST_SECOND;
}

void GstMediaEngine::seek(double seconds) {
    if (!loaded_)
        return;
    if (heldAt_) {
        heldAt_ = std::max(seconds, 0.0);
        return;
    }
    GstElement* playbin = pipeline_->playbin.get();
    // A seek is taken only once a state change has settled, as after a play from READY.
    gst_element_get_state(playbin, nullptr, nullptr, kLoadTimeout);
    // A point past the end is the end. Beyond what nanoseconds in 64 bits can count, or not a
    // number at all (a kept point read from a damaged file), the conversion would be undefined.
    constexpr double kLongestSeconds = 1e9;
    double to = std::isnan(seconds) ? 0.0 : std::clamp(seconds, 0.0, kLongestSeconds);
    if (const double length = duration(); length > 0)
        to = std::min(to, length);
    // The flush waits for the streaming threads; the file runs out again after the seek.
    pipeline_->handOver.release();
    gst_element_seek_simple(playbin, GST_FORMAT_TIME,
                            GstSeekFlags(GST_SEEK_FLAG_FLUSH | GST_SEEK_FLAG_KEY_UNIT),
                            gint64(to * GST_SECOND));
    if (state_ == kPlayStatePlaying)
        pipeline_->handOver.arm();
}

void GstMediaEngine::onEndOfStream() {
    state_ = kPlayStateStopped;
    atEnd_ = true;
    outputCheck_.stop();
    stopWatchingTheEnd();
    // Left in PLAYING at the end, the sound server's stream stays open and asks for samples
    // that never come, waking its client thread about 50 times a second. READY lets go of it;
    // the next play sets up a new one from the start.
    pipeline_->rewind();
}

void GstMediaEngine::watchTheEnd() {
    if (state_ != kPlayStatePlaying)
        return;
    const double at = position();
    const double length = duration();
    const bool stalled = at == endCheckAt_;
    endCheckAt_ = at;
    if (length <= 0) {
        endCheck_.start(kFirstEndCheckMs);
        return;
    }
    const double left = length - at;
    if (left > kEndCheckSeconds && !stalled) {
        endCheck_.start(int(std::min(left, kLongestEndCheckSeconds) * 1000));
        return;
    }
    // All of it has been heard: what the end of the stream would have done.
    onEndOfStream();
}

void GstMediaEngine::stopWatchingTheEnd() {
    endCheck_.stop();
    endWatched_ = false;
}

void GstMediaEngine::checkHeard() {
    heardCheck_.stop();
    if (!pipeline_ || state_ != kPlayStatePlaying)
        return;
    const std::optional<GstClockTime> heardAt = pipeline_->handOver.heardAt();
    GstElement* playbin = pipeline_->playbin.get();
    GstClock* clock = heardAt ? gst_element_get_clock(playbin) : nullptr;
    if (!clock)
        return;
    // What plays now: the clock of the sound output less the time the pipeline started at.
    const GstClockTime now = gst_clock_get_time(clock);
    gst_object_unref(clock);
    const GstClockTime base = gst_element_get_base_time(playbin);
    const GstClockTime running = now > base ? now - base : 0;
    if (const auto begun = pipeline_->handOver.takeBegun(running)) {
        onHandedOver(*begun);
        return;
    }
    const auto wait = GstClockTimeDiff(*heardAt - running);
    heardCheck_.start(int(GST_TIME_AS_MSECONDS(wait)) + 1);
}

void GstMediaEngine::onHandedOver(const QString& path) {
    fileName_ = path;
    ++handOvers_;
    heardDuration_ = playbinDuration();
    atEnd_ = false;
    loadedAt_.start();
    takeEntryGain();
    // Until the old file's sound has gone, the position is still its own.
    endWatched_ = true;
    endCheckAt_ = -1;
    endCheck_.start(kFirstEndCheckMs);
}

void GstMediaEngine::onFailure(MediaError kind) {
    error_ = kind;
    state_ = kPlayStateStopped;
    stopWatchingTheEnd();
    letGo_.stop();
    heldAt_.reset();
    loaded_ = outputLost_ = false;
    outputCheck_.stop();
}

// The sound server went away (or its stream failed): the file was unloaded, and it is set up
// again on whatever output there is by the next check, out of this bus callback. The entry's
// state stays what the loops set, so the entry is not lost.
void GstMediaEngine::onOutputLost() {
    const bool quick = reopened_.isValid() && reopened_.elapsed() < kSettledMs;
    quickLosses_ = quick ? quickLosses_ + 1 : 1;
    if (quickLosses_ >= kQuickLossesToGiveUp)
        return onFailure(MediaError::EngineBroken);
    loaded_ = false;
    outputLost_ = true;
    outputCheck_.start();
}

void GstMediaEngine::checkOutput() {
    if (outputLost_ || (loaded_ && soundOutputAvailable())) {
        reopen();
        return;
    }
    if (!loaded_)
        outputCheck_.stop();
}

// Loads the entry afresh, so that the automatic sink chooses again, and plays it from its
// start if it was playing: what was heard of it is gone with the server.
void GstMediaEngine::reopen() {
    const int resumeState = state_;
    outputLost_ = false;
    outputCheck_.stop();
    reopened_.start();
    pipeline_->unload();
    error_ = pipeline_->load(fileName_);
    if (error_ != MediaError::None)
        return onFailure(error_);
    loaded_ = true;
    heardDuration_ = playbinDuration();
    loadedAt_.start();
    takeEntryGain();
    atEnd_ = false;
    state_ = kPlayStateStopped;
    if (pipeline_->withoutSoundOutput())
        outputCheck_.start();
    if (resumeState == kPlayStatePlaying)
        play();
    else if (resumeState == kPlayStatePaused)
        state_ = kPlayStatePaused;
}

}  // namespace vellaro
