#include "StallingDecoder.h"

#include <gst/gst.h>

#include <cstring>

namespace {

constexpr char kMagic[] = "VELLARO-STALLS";
constexpr char kCaps[] = "application/x-vellaro-stalls";

struct StallingDecoder {
    GstElement parent;
};
struct StallingDecoderClass {
    GstElementClass parent;
};

G_DEFINE_TYPE(StallingDecoder, stalling_decoder, GST_TYPE_ELEMENT)

GstStaticPadTemplate sinkTemplate =
    GST_STATIC_PAD_TEMPLATE("sink", GST_PAD_SINK, GST_PAD_ALWAYS, GST_STATIC_CAPS(kCaps));
// A pad that never comes: decodebin waits for it, so nothing downstream ever prerolls.
GstStaticPadTemplate srcTemplate =
    GST_STATIC_PAD_TEMPLATE("src", GST_PAD_SRC, GST_PAD_SOMETIMES, GST_STATIC_CAPS("audio/x-raw"));

void stalling_decoder_class_init(StallingDecoderClass* klass) {
    auto* element = GST_ELEMENT_CLASS(klass);
    gst_element_class_add_static_pad_template(element, &sinkTemplate);
    gst_element_class_add_static_pad_template(element, &srcTemplate);
    gst_element_class_set_static_metadata(element, "Stalling decoder", "Codec/Decoder/Audio",
                                          "Takes everything, gives nothing", "Vellaro tests");
}

void stalling_decoder_init(StallingDecoder* self) {
    GstPad* sink = gst_pad_new_from_static_template(&sinkTemplate, "sink");
    gst_pad_set_chain_function(sink, [](GstPad*, GstObject*, GstBuffer* buffer) {
        gst_buffer_unref(buffer);
        return GST_FLOW_OK;
    });
    gst_pad_set_event_function(sink, [](GstPad*, GstObject*, GstEvent* event) -> gboolean {
        gst_event_unref(event);  // the end of the stream too, which would end the preroll
        return TRUE;
    });
    gst_element_add_pad(GST_ELEMENT(self), sink);
}

void findStallingType(GstTypeFind* find, gpointer) {
    const guint8* head = gst_type_find_peek(find, 0, sizeof kMagic - 1);
    if (head && std::memcmp(head, kMagic, sizeof kMagic - 1) == 0) {
        GstCaps* caps = gst_caps_from_string(kCaps);
        gst_type_find_suggest(find, GST_TYPE_FIND_MAXIMUM, caps);
        gst_caps_unref(caps);
    }
}

}  // namespace

namespace vellaro::test {

void registerStallingDecoder() {
    GstCaps* caps = gst_caps_from_string(kCaps);
    gst_type_find_register(nullptr, "vellaro-stalls", GST_RANK_PRIMARY + 100, findStallingType,
                           nullptr, caps, nullptr, nullptr);
    gst_caps_unref(caps);
    gst_element_register(nullptr, "vellarostallingdec", GST_RANK_PRIMARY + 100,
                         stalling_decoder_get_type());
}

QByteArray stallingFileContents() {
    return QByteArray(kMagic) + QByteArray(64 * 1024, '\0');
}

}  // namespace vellaro::test
