#include "media/GstHandOver.h"

#include <QFile>
#include <chrono>
#include <filesystem>
#include <utility>

#include "media/GstHandles.h"

namespace vellaro {

namespace {
// The owner plays a loaded file and names the one after a hand-over within a pass of its loop;
// an owner busy elsewhere (a question on the screen) lets this file end the usual way.
constexpr std::chrono::milliseconds kAnswerWait{500};
}  // namespace

GstHandOver::GstHandOver(GstElement* playbin, GstElement* audioSink) : playbin_(playbin) {
    if (!playbin || !audioSink)
        return;
    handler_ = g_signal_connect(playbin, "about-to-finish", G_CALLBACK(&onAboutToFinish), this);
    sinkPad_ = gst_element_get_static_pad(audioSink, "sink");
    if (sinkPad_)
        probe_ = gst_pad_add_probe(sinkPad_, GST_PAD_PROBE_TYPE_EVENT_DOWNSTREAM, &onSinkEvent,
                                   this, nullptr);
}

GstHandOver::~GstHandOver() {
    release();
    if (handler_)
        g_signal_handler_disconnect(playbin_, handler_);
    if (sinkPad_) {
        gst_pad_remove_probe(sinkPad_, probe_);
        gst_object_unref(sinkPad_);
    }
}

void GstHandOver::setNext(const QString& path) {
    std::error_code error;
    const bool playable = !path.isEmpty() && std::filesystem::is_regular_file(
                                                 QFile::encodeName(path).toStdString(), error);
    const std::lock_guard lock(mutex_);
    next_ = playable ? path : QString();
    changed_.notify_all();
}

void GstHandOver::arm() {
    const std::lock_guard lock(mutex_);
    armed_ = true;
    changed_.notify_all();
}

void GstHandOver::release() {
    const std::lock_guard lock(mutex_);
    armed_ = false;
    ++releases_;
    changed_.notify_all();
}

bool GstHandOver::reset() {
    const std::lock_guard lock(mutex_);
    armed_ = false;
    ++releases_;
    loadedBegun_ = false;
    changed_.notify_all();
    return forgetHandOver();
}

bool GstHandOver::waitingForPlay() {
    const std::lock_guard lock(mutex_);
    return waitingForPlay_;
}

std::optional<GstClockTime> GstHandOver::heardAt() {
    const std::lock_guard lock(mutex_);
    return reached_.isEmpty() ? std::nullopt : heardAt_;
}

std::optional<QString> GstHandOver::takeBegun(GstClockTime runningTime) {
    const std::lock_guard lock(mutex_);
    if (reached_.isEmpty() || !heardAt_ || runningTime < *heardAt_)
        return std::nullopt;
    heardAt_.reset();
    return std::exchange(reached_, QString());
}

bool GstHandOver::reachedUnheard() {
    const std::lock_guard lock(mutex_);
    return !reached_.isEmpty();
}

GstPadProbeReturn GstHandOver::onSinkEvent(GstPad*, GstPadProbeInfo* info, gpointer self) {
    GstEvent* event = GST_PAD_PROBE_INFO_EVENT(info);
    auto& handOver = *static_cast<GstHandOver*>(self);
    bool placed = false;
    {
        const std::lock_guard lock(handOver.mutex_);
        switch (GST_EVENT_TYPE(event)) {
            case GST_EVENT_STREAM_START:
                if (handOver.loadedBegun_ && !handOver.handed_.isEmpty()) {
                    handOver.reached_ = std::exchange(handOver.handed_, QString());
                    handOver.heardAt_.reset();
                    handOver.awaitingSegment_ = true;
                }
                handOver.loadedBegun_ = true;
                break;
            case GST_EVENT_SEGMENT:
                if (std::exchange(handOver.awaitingSegment_, false)) {
                    // The file follows on in running time: its start plays when the pipeline's
                    // clock, less its base time, comes to this.
                    const GstSegment* segment = nullptr;
                    gst_event_parse_segment(event, &segment);
                    const GstClockTime at =
                        gst_segment_to_running_time(segment, GST_FORMAT_TIME, segment->start);
                    // A segment that cannot be placed: heard at once, as nothing else says.
                    handOver.heardAt_ = GST_CLOCK_TIME_IS_VALID(at) ? at : 0;
                    placed = true;
                }
                break;
            default:
                break;
        }
    }
    // The bus tells the owner; the playbin's own stream start does not always come.
    if (placed)
        gst_element_post_message(handOver.playbin_, gst_message_new_application(
                                                        GST_OBJECT(handOver.playbin_),
                                                        gst_structure_new_empty(kReachedMessage)));
    return GST_PAD_PROBE_OK;
}

bool GstHandOver::dropPending() {
    const std::lock_guard lock(mutex_);
    return forgetHandOver();
}

bool GstHandOver::forgetHandOver() {
    const bool pending = !handed_.isEmpty() || !reached_.isEmpty();
    handed_.clear();
    reached_.clear();
    heardAt_.reset();
    awaitingSegment_ = false;
    return pending;
}

void GstHandOver::onAboutToFinish(GstElement* playbin, gpointer self) {
    static_cast<GstHandOver*>(self)->handOver(playbin);
}

void GstHandOver::handOver(GstElement* playbin) {
    std::unique_lock lock(mutex_);
    const auto none = [this] { return next_ && next_->isEmpty(); };
    // A short file runs out while it prerolls, before the play; and the one after a hand-over
    // is named once the owner has heard of it. Either comes within moments.
    const int releases = releases_;
    waitingForPlay_ = !armed_;
    changed_.wait_for(lock, kAnswerWait, [&] {
        return releases_ != releases || none() || (armed_ && next_.has_value());
    });
    waitingForPlay_ = false;
    if (releases_ != releases || !armed_ || !loadedBegun_ || !next_ || none())
        return;
    GCharRef uri(gst_filename_to_uri(QFile::encodeName(*next_).constData(), nullptr));
    if (!uri)
        return;
    g_object_set(playbin, "uri", uri.get(), nullptr);
    handed_ = *std::exchange(next_, std::nullopt);
}

}  // namespace vellaro
