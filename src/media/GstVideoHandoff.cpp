#include "media/GstVideoHandoff.h"

#include <gst/video/video.h>

#include <memory>

namespace vellaro {

namespace {

// A frame's buffer mapped for reading; the mapping holds a reference to the buffer, which
// goes back to its pool once the last holder lets the frame go.
struct MappedFrame {
    GstVideoFrame frame{};
    bool mapped = false;
    MappedFrame() = default;
    MappedFrame(const MappedFrame&) = delete;
    MappedFrame& operator=(const MappedFrame&) = delete;
    ~MappedFrame() {
        if (mapped)
            gst_video_frame_unmap(&frame);
    }
};

}  // namespace

GstVideoHandoff::GstVideoHandoff() : sink_(makeElement("appsink")) {
    if (!sink_)
        return;
    // Square pixels, so that the picture keeps its shape when it is scaled by its size.
    GstCaps* caps = gst_caps_from_string("video/x-raw,format=BGRx,pixel-aspect-ratio=1/1");
    g_object_set(sink_.get(), "caps", caps, "enable-last-sample", FALSE, nullptr);
    gst_caps_unref(caps);
    GstAppSinkCallbacks callbacks{};
    callbacks.new_preroll = &GstVideoHandoff::onPreroll;
    callbacks.new_sample = &GstVideoHandoff::onSample;
    gst_app_sink_set_callbacks(GST_APP_SINK(sink_.get()), &callbacks, this, nullptr);
}

// The pipeline has stopped by now, so no streaming thread can queue another delivery.
GstVideoHandoff::~GstVideoHandoff() {
    std::lock_guard lock(mutex_);
    if (wake_) {
        g_source_destroy(wake_);
        g_source_unref(wake_);
    }
}

void GstVideoHandoff::dropPending() {
    std::lock_guard lock(mutex_);
    pending_.reset();
}

GstFlowReturn GstVideoHandoff::onPreroll(GstAppSink* sink, gpointer self) {
    static_cast<GstVideoHandoff*>(self)->hold(gst_app_sink_pull_preroll(sink));
    return GST_FLOW_OK;
}

GstFlowReturn GstVideoHandoff::onSample(GstAppSink* sink, gpointer self) {
    static_cast<GstVideoHandoff*>(self)->hold(gst_app_sink_pull_sample(sink));
    return GST_FLOW_OK;
}

void GstVideoHandoff::hold(GstSample* sample) {
    std::lock_guard lock(mutex_);
    pending_.reset(sample);
    if (wake_)
        return;
    wake_ = g_idle_source_new();
    // As urgent as Qt's own events, so that a busy GUI still shows the movie.
    g_source_set_priority(wake_, G_PRIORITY_DEFAULT);
    g_source_set_callback(wake_, &GstVideoHandoff::onWake, this, nullptr);
    g_source_attach(wake_, g_main_context_default());
}

gboolean GstVideoHandoff::onWake(gpointer self) {
    static_cast<GstVideoHandoff*>(self)->deliver();
    return G_SOURCE_REMOVE;
}

void GstVideoHandoff::deliver() {
    SampleRef sample;
    {
        std::lock_guard lock(mutex_);
        sample = std::move(pending_);
        g_source_unref(wake_);
        wake_ = nullptr;
    }
    if (!sample || !output_)
        return;

    GstVideoInfo info;
    GstBuffer* buffer = gst_sample_get_buffer(sample.get());
    if (!buffer || !gst_video_info_from_caps(&info, gst_sample_get_caps(sample.get())))
        return;
    auto mapped = std::make_shared<MappedFrame>();
    mapped->mapped = gst_video_frame_map(&mapped->frame, &info, buffer, GST_MAP_READ);
    if (!mapped->mapped)
        return;
    const GstVideoFrame& frame = mapped->frame;
    const auto* rows = static_cast<const uchar*>(GST_VIDEO_FRAME_PLANE_DATA(&frame, 0));
    output_->showFrame({std::shared_ptr<const uchar>(mapped, rows), GST_VIDEO_FRAME_WIDTH(&frame),
                        GST_VIDEO_FRAME_HEIGHT(&frame), GST_VIDEO_FRAME_PLANE_STRIDE(&frame, 0)});
}

}  // namespace vellaro
