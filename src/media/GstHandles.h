#pragma once

#include <gst/gst.h>

#include <memory>

namespace vellaro {

// Owners of GStreamer and GLib references, so that every early return lets go of what it took.
struct GstObjectUnref {
    void operator()(gpointer object) const { gst_object_unref(object); }
};
struct GstMessageUnref {
    void operator()(GstMessage* message) const { gst_message_unref(message); }
};
struct GstSampleUnref {
    void operator()(GstSample* sample) const { gst_sample_unref(sample); }
};
struct GFreeDeleter {
    void operator()(gpointer memory) const { g_free(memory); }
};

using ElementRef = std::unique_ptr<GstElement, GstObjectUnref>;
using BusRef = std::unique_ptr<GstBus, GstObjectUnref>;
using MessageRef = std::unique_ptr<GstMessage, GstMessageUnref>;
using SampleRef = std::unique_ptr<GstSample, GstSampleUnref>;
using GCharRef = std::unique_ptr<gchar, GFreeDeleter>;

// Sinks a new element's floating reference, so that the ref owns it plainly; null stays null.
inline ElementRef adoptElement(GstElement* element) {
    return ElementRef(element ? GST_ELEMENT(gst_object_ref_sink(element)) : nullptr);
}

// Makes an element; null when the factory is missing.
inline ElementRef makeElement(const char* factory) {
    return adoptElement(gst_element_factory_make(factory, nullptr));
}

}  // namespace vellaro
