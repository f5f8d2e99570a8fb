#include "media/LightSoundPath.h"

#include <gst/audio/gstaudiobasesink.h>

namespace vellaro {

namespace {

constexpr gint64 kBufferUs = 200'000;
constexpr gint64 kPartUs = kBufferUs / 3;

void onChildAdded(GstBin*, GstElement* child, gpointer) {
    // The automatic sink's fallback while there is no sound server is a fake sink: left alone.
    if (GST_IS_AUDIO_BASE_SINK(child))
        g_object_set(child, "buffer-time", kBufferUs, "latency-time", kPartUs, nullptr);
}

}  // namespace

void paceSoundOutput(GstElement* autoSink) {
    // The automatic sink makes its output when it first goes to READY, and may make it again.
    if (GST_IS_BIN(autoSink))
        g_signal_connect(autoSink, "element-added", G_CALLBACK(&onChildAdded), nullptr);
}

void preferLightMp3Decoder() {
    GstRegistry* registry = gst_registry_get();
    GstPluginFeature* light =
        gst_registry_find_feature(registry, "mpg123audiodec", GST_TYPE_ELEMENT_FACTORY);
    if (!light)
        return;
    GstPluginFeature* heavy =
        gst_registry_find_feature(registry, "avdec_mp3", GST_TYPE_ELEMENT_FACTORY);
    // At equal ranks the decoder is chosen by name, and libav's comes first.
    if (heavy && gst_plugin_feature_get_rank(light) <= gst_plugin_feature_get_rank(heavy))
        gst_plugin_feature_set_rank(light, gst_plugin_feature_get_rank(heavy) + 1);
    if (heavy)
        gst_object_unref(heavy);
    gst_object_unref(light);
}

}  // namespace vellaro
