#include "media/CdioCdDevice.h"

#include <cdio/cdio.h>

#include <QFile>

#include "media/GstHandles.h"
#include "media/WatchedPipeline.h"
#include "platform/GstStart.h"

namespace vellaro {

namespace {

// Ample for a drive that is already spinning; a disc that takes longer counts as unreadable.
constexpr GstClockTime kStartTimeout = 5 * GST_SECOND;

struct CdioCloser {
    void operator()(CdIo_t* cdio) const { cdio_destroy(cdio); }
};
using CdioRef = std::unique_ptr<CdIo_t, CdioCloser>;

}  // namespace

// One pipeline for the device's life: the reader plays one track per run.
struct CdioCdDevice::Player {
    explicit Player(CdioCdDevice& device);

    bool usable() const { return pipeline.watched(); }
    // Plays the `index`th audio track of the disc in `source`; with `wait`, returns only once
    // the track is playing or has failed.
    bool start(const QString& source, int index, bool wait);
    bool waitUntilReady();
    // To READY, which lets go of the drive, dropping the old run's messages so that a late end
    // cannot end the next run.
    void halt();

    static gboolean onBusMessage(GstBus* bus, GstMessage* message, gpointer self);

    CdioCdDevice& owner;
    WatchedPipeline pipeline;
    ElementRef reader;
};

CdioCdDevice::Player::Player(CdioCdDevice& device)
    : owner(device),
      pipeline(adoptElement(gst_parse_launch(
          "cdiocddasrc name=reader ! audioconvert ! audioresample ! autoaudiosink", nullptr))) {
    if (!pipeline.get())
        return;
    reader.reset(gst_bin_get_by_name(GST_BIN(pipeline.get()), "reader"));
    if (reader)
        pipeline.watch(&Player::onBusMessage, this);
}

bool CdioCdDevice::Player::start(const QString& source, int index, bool wait) {
    halt();
    g_object_set(reader.get(), "device", QFile::encodeName(source).constData(), "track",
                 guint(index), nullptr);
    if (wait && !waitUntilReady())
        return false;
    if (gst_element_set_state(pipeline.get(), GST_STATE_PLAYING) == GST_STATE_CHANGE_FAILURE) {
        halt();
        return false;
    }
    return true;
}

bool CdioCdDevice::Player::waitUntilReady() {
    switch (gst_element_set_state(pipeline.get(), GST_STATE_PAUSED)) {
        case GST_STATE_CHANGE_FAILURE:
            halt();
            return false;
        case GST_STATE_CHANGE_ASYNC:
            break;
        default:
            return true;
    }
    if (pipeline.awaitAsyncDone(kStartTimeout))
        return true;
    halt();
    return false;
}

void CdioCdDevice::Player::halt() {
    pipeline.toReadyDroppingMessages();
}

gboolean CdioCdDevice::Player::onBusMessage(GstBus*, GstMessage* message, gpointer self) {
    auto& player = *static_cast<Player*>(self);
    switch (GST_MESSAGE_TYPE(message)) {
        case GST_MESSAGE_EOS:
            player.owner.onTrackEnd();
            break;
        case GST_MESSAGE_ERROR:
            // A disc taken out, or a sector that cannot be read.
            player.owner.onFailure();
            break;
        default:
            break;
    }
    return G_SOURCE_CONTINUE;
}

CdioCdDevice::CdioCdDevice(const QString& image) : image_(image) {}

// Made at the first play, so that the window shows before GStreamer starts.
CdioCdDevice::Player& CdioCdDevice::player() {
    if (!player_) {
        gst_start::waitUntilReady();
        player_ = std::make_unique<Player>(*this);
    }
    return *player_;
}

CdioCdDevice::~CdioCdDevice() = default;

QString CdioCdDevice::defaultDrive() {
    char* drive = cdio_get_default_device(nullptr);
    const QString path = drive ? QFile::decodeName(drive) : QString();
    cdio_free(drive);
    return path;
}

bool CdioCdDevice::open() {
    source_ = image_.isEmpty() ? defaultDrive() : image_;
    return !source_.isEmpty();
}

void CdioCdDevice::close() {
    stop();
    source_.clear();
    track_ = 0;
}

std::optional<CdDisc> CdioCdDevice::disc() {
    if (source_.isEmpty())
        return std::nullopt;
    // Opened afresh each time: libcdio reads the contents once per open, whatever the drive holds
    // later.
    CdioRef cdio(cdio_open(QFile::encodeName(source_).constData(),
                           image_.isEmpty() ? DRIVER_DEVICE : DRIVER_UNKNOWN));
    if (!cdio)
        return std::nullopt;
    const track_t first = cdio_get_first_track_num(cdio.get());
    const track_t count = cdio_get_num_tracks(cdio.get());
    if (first == CDIO_INVALID_TRACK || count == CDIO_INVALID_TRACK || count == 0)
        return std::nullopt;
    CdDisc disc;
    disc.firstTrack = first;
    for (int i = 0; i < count; ++i) {
        const auto track = track_t(first + i);
        disc.audio.append(cdio_get_track_format(cdio.get(), track) == TRACK_FORMAT_AUDIO);
    }
    return disc;
}

bool CdioCdDevice::play(int first, int last) {
    const std::optional<CdDisc> now = disc();
    if (!player().usable() || !now || !now->isAudio(first) || !now->isAudio(last) || last < first)
        return false;
    state_ = CdPlayState::Stopped;
    if (!player().start(source_, now->audioIndex(first), true))
        return false;
    playing_ = *now;
    track_ = first;
    last_ = last;
    state_ = CdPlayState::Playing;
    return true;
}

void CdioCdDevice::pause() {
    if (state_ != CdPlayState::Playing)
        return;
    gst_element_set_state(player().pipeline.get(), GST_STATE_PAUSED);
    state_ = CdPlayState::Paused;
}

void CdioCdDevice::resume() {
    if (state_ != CdPlayState::Paused)
        return;
    gst_element_set_state(player().pipeline.get(), GST_STATE_PLAYING);
    state_ = CdPlayState::Playing;
}

void CdioCdDevice::stop() {
    // A pipeline that never played stays as it is: readying it would pick a sound output.
    if (state_ != CdPlayState::Stopped)
        player().halt();
    state_ = CdPlayState::Stopped;
}

void CdioCdDevice::onTrackEnd() {
    const int next = playing_.audioFrom(track_ + 1);
    if (next == 0 || next > last_)
        return stop();
    track_ = next;
    // Not waited for: this runs inside event delivery, and a failure arrives on the bus.
    if (!player().start(source_, playing_.audioIndex(next), false))
        stop();
}

void CdioCdDevice::onFailure() {
    stop();
}

}  // namespace vellaro
