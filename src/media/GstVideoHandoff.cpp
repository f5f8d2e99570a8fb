#include "media/GstVideoHandoff.h"

#include <gst/video/video.h>

#include <algorithm>
#include <cmath>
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

QSize shownFrameSize(QSize picture, int parN, int parD, QSize area) {
    if (picture.isEmpty() || parN <= 0 || parD <= 0)
        return {};
    const QSize square(std::max(1, int(std::lround(double(picture.width()) * parN / parD))),
                       picture.height());
    return area.isEmpty() ? square : square.scaled(area, Qt::KeepAspectRatio).expandedTo({1, 1});
}

GstVideoHandoff::GstVideoHandoff() : sink_(makeElement("bin")) {
    GstElement* scaler = gst_element_factory_make("videoscale", nullptr);
    GstElement* converter = gst_element_factory_make("videoconvert", nullptr);
    sizeFilter_ = gst_element_factory_make("capsfilter", nullptr);
    GstElement* appsink = gst_element_factory_make("appsink", nullptr);
    if (!sink_ || !scaler || !converter || !sizeFilter_ || !appsink) {
        for (GstElement* element : {scaler, converter, sizeFilter_, appsink})
            if (element)
                gst_object_unref(gst_object_ref_sink(element));
        sink_.reset();
        return;
    }
    // The nearest pixel, as a plain scaled draw takes it: a third of the cost of blending four.
    g_object_set(scaler, "method", 0, nullptr);
    gst_bin_add_many(GST_BIN(sink_.get()), scaler, converter, sizeFilter_, appsink, nullptr);
    gst_element_link_many(scaler, converter, sizeFilter_, appsink, nullptr);
    GstPad* input = gst_element_get_static_pad(scaler, "sink");
    gst_element_add_pad(sink_.get(), gst_ghost_pad_new("sink", input));
    gst_pad_add_probe(input, GST_PAD_PROBE_TYPE_EVENT_DOWNSTREAM, &GstVideoHandoff::onPictureFormat,
                      this, nullptr);
    gst_object_unref(input);

    // Square pixels, so that the picture keeps its shape when it is drawn by its size.
    GstCaps* caps = gst_caps_from_string("video/x-raw,format=BGRx,pixel-aspect-ratio=1/1");
    g_object_set(appsink, "caps", caps, "enable-last-sample", FALSE, nullptr);
    gst_caps_unref(caps);
    GstAppSinkCallbacks callbacks{};
    callbacks.new_preroll = &GstVideoHandoff::onPreroll;
    callbacks.new_sample = &GstVideoHandoff::onSample;
    gst_app_sink_set_callbacks(GST_APP_SINK(appsink), &callbacks, this, nullptr);
}

// The pipeline has stopped by now, so no streaming thread can queue another delivery.
GstVideoHandoff::~GstVideoHandoff() {
    std::lock_guard lock(mutex_);
    if (wake_) {
        g_source_destroy(wake_);
        g_source_unref(wake_);
    }
}

void GstVideoHandoff::setArea(QSize area) {
    std::lock_guard lock(mutex_);
    area_ = area;
    askForShownSize();
}

// The decoded picture's size arrives with its format, before the scaler negotiates for it.
GstPadProbeReturn GstVideoHandoff::onPictureFormat(GstPad*, GstPadProbeInfo* info, gpointer self) {
    GstEvent* event = GST_PAD_PROBE_INFO_EVENT(info);
    if (!event || GST_EVENT_TYPE(event) != GST_EVENT_CAPS)
        return GST_PAD_PROBE_OK;
    GstCaps* caps = nullptr;
    gst_event_parse_caps(event, &caps);
    GstVideoInfo format;
    if (!caps || !gst_video_info_from_caps(&format, caps))
        return GST_PAD_PROBE_OK;
    auto& handoff = *static_cast<GstVideoHandoff*>(self);
    std::lock_guard lock(handoff.mutex_);
    handoff.picture_ = QSize(GST_VIDEO_INFO_WIDTH(&format), GST_VIDEO_INFO_HEIGHT(&format));
    handoff.parN_ = GST_VIDEO_INFO_PAR_N(&format);
    handoff.parD_ = GST_VIDEO_INFO_PAR_D(&format);
    handoff.askForShownSize();
    return GST_PAD_PROBE_OK;
}

void GstVideoHandoff::askForShownSize() {
    const QSize shown = shownFrameSize(picture_, parN_, parD_, area_);
    if (shown.isEmpty() || shown == asked_)
        return;
    asked_ = shown;
    // A new size makes the scaler negotiate again at its next frame.
    GstCaps* caps = gst_caps_new_simple("video/x-raw", "width", G_TYPE_INT, shown.width(), "height",
                                        G_TYPE_INT, shown.height(), nullptr);
    g_object_set(sizeFilter_, "caps", caps, nullptr);
    gst_caps_unref(caps);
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
