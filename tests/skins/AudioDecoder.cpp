#include "AudioDecoder.h"

#include <gst/app/gstappsink.h>
#include <gst/gst.h>

#include <cmath>

AudioMeasure measureAudio(const QString& path) {
    gst_init(nullptr, nullptr);
    AudioMeasure m;
    GError* error = nullptr;
    GstElement* pipeline = gst_parse_launch(
        "filesrc name=src ! decodebin ! audioconvert ! "
        "audio/x-raw,format=F32LE,layout=interleaved ! appsink name=sink sync=false",
        &error);
    if (pipeline == nullptr) {
        m.error = QString::fromUtf8(error->message);
        g_error_free(error);
        return m;
    }
    GstElement* src = gst_bin_get_by_name(GST_BIN(pipeline), "src");
    g_object_set(src, "location", path.toUtf8().constData(), nullptr);
    gst_object_unref(src);
    GstElement* sink = gst_bin_get_by_name(GST_BIN(pipeline), "sink");
    gst_element_set_state(pipeline, GST_STATE_PLAYING);

    int rate = 0, channels = 0;
    long frames = 0;
    double sumSquares = 0, secondSquares = 0;
    long secondFrames = 0;
    while (GstSample* sample = gst_app_sink_pull_sample(GST_APP_SINK(sink))) {
        if (rate == 0) {
            GstStructure* caps = gst_caps_get_structure(gst_sample_get_caps(sample), 0);
            gst_structure_get_int(caps, "rate", &rate);
            gst_structure_get_int(caps, "channels", &channels);
        }
        GstMapInfo map;
        GstBuffer* buffer = gst_sample_get_buffer(sample);
        gst_buffer_map(buffer, &map, GST_MAP_READ);
        const auto* data = reinterpret_cast<const float*>(map.data);
        const std::size_t count = map.size / sizeof(float);
        for (std::size_t i = 0; i < count; ++i) {
            double s = std::abs(data[i]);
            m.peak = std::max(m.peak, s);
            m.clipped += s >= 0.999;
            sumSquares += s * s;
            secondSquares += s * s;
            if ((i + 1) % static_cast<std::size_t>(channels) == 0 && ++secondFrames == rate) {
                m.secondDb.push_back(10 * std::log10(secondSquares / (rate * channels) + 1e-20));
                secondSquares = 0;
                secondFrames = 0;
            }
        }
        frames += static_cast<long>(count) / channels;
        gst_buffer_unmap(buffer, &map);
        gst_sample_unref(sample);
    }
    GstBus* bus = gst_element_get_bus(pipeline);
    if (GstMessage* msg = gst_bus_pop_filtered(bus, GST_MESSAGE_ERROR)) {
        GError* err = nullptr;
        gst_message_parse_error(msg, &err, nullptr);
        m.error = QString::fromUtf8(err->message);
        g_error_free(err);
        gst_message_unref(msg);
    } else if (frames == 0) {
        m.error = QStringLiteral("no sound decoded");
    }
    gst_object_unref(bus);
    gst_element_set_state(pipeline, GST_STATE_NULL);
    gst_object_unref(sink);
    gst_object_unref(pipeline);
    if (rate > 0 && frames > 0) {
        m.seconds = static_cast<double>(frames) / rate;
        m.rmsDb = 10 * std::log10(sumSquares / (static_cast<double>(frames) * channels) + 1e-20);
    }
    return m;
}
