#include "media/DecoderThreads.h"

#include <QThread>
#include <algorithm>

namespace vellaro {

namespace {

// One core decodes H.264, the costliest of the usual codecs, at 1080p in about 5 ms a frame here
// (a tablet's in three times that, still twice a movie's frame rate), and the old movies' codecs
// (MPEG-2, MPEG-4 part 2, WMV) faster: one thread per this much keeps up. Each thread more holds
// frames of its own and wakes for every frame it is handed, and the decoder waits on each.
constexpr long kPixelsPerThread = 1920L * 1080;
// More threads than this only add frames held in flight.
constexpr int kMostThreads = 8;

GstPadProbeReturn onSinkEvent(GstPad*, GstPadProbeInfo* info, gpointer decoder) {
    GstEvent* event = GST_PAD_PROBE_INFO_EVENT(info);
    if (!event || GST_EVENT_TYPE(event) != GST_EVENT_CAPS)
        return GST_PAD_PROBE_OK;
    GstCaps* caps = nullptr;
    gst_event_parse_caps(event, &caps);
    const GstStructure* format = caps ? gst_caps_get_structure(caps, 0) : nullptr;
    int width = 0;
    int height = 0;
    if (format && gst_structure_get_int(format, "width", &width) &&
        gst_structure_get_int(format, "height", &height)) {
        g_object_set(decoder, "max-threads",
                     decoderThreadsFor(width, height, QThread::idealThreadCount()), nullptr);
    }
    return GST_PAD_PROBE_OK;
}

}  // namespace

int decoderThreadsFor(int width, int height, int cores) {
    const long pixels = long(std::max(width, 0)) * std::max(height, 0);
    const auto wanted = static_cast<int>((pixels + kPixelsPerThread - 1) / kPixelsPerThread);
    return std::clamp(wanted, 1, std::clamp(cores, 1, kMostThreads));
}

void setUpPictureDecoder(GstElement* element) {
    GstElementFactory* factory = gst_element_get_factory(element);
    if (!factory ||
        !gst_element_factory_list_is_type(
            factory, GST_ELEMENT_FACTORY_TYPE_DECODER | GST_ELEMENT_FACTORY_TYPE_MEDIA_VIDEO))
        return;
    if (!g_str_has_prefix(gst_plugin_feature_get_name(factory), "avdec_") ||
        !g_object_class_find_property(G_OBJECT_GET_CLASS(element), "max-threads"))
        return;
    // Decoded straight into its output buffers, libav keeps its reference pictures in them, so
    // each finished frame is not writable and GStreamer copies it into a new block: past the
    // 128 KiB mapping limit (main.cpp) that is a mapping made, faulted in and unmapped per frame.
    // Without it libav decodes into its own recycled buffers and the copy goes into the pool's.
    g_object_set(element, "direct-rendering", FALSE, nullptr);
    GstPad* sink = gst_element_get_static_pad(element, "sink");
    if (!sink)
        return;
    // The decoder's own event handler opens the codec on this event, after the probe.
    gst_pad_add_probe(sink, GST_PAD_PROBE_TYPE_EVENT_DOWNSTREAM, &onSinkEvent, element, nullptr);
    gst_object_unref(sink);
}

}  // namespace vellaro
