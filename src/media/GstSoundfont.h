#pragma once

#include <gst/gst.h>

namespace vellaro {

// Debian's small General MIDI soundfont: a fraction of the memory and start-up of the big one.
inline constexpr const char* kSoundfont = "/usr/share/sounds/sf2/TimGM6mb.sf2";

// Gives a MIDI synthesiser the small soundfont as it is set up; other elements are left alone.
// Left to itself fluiddec takes the first soundfont it finds, which may be a huge one.
inline void useSmallSoundfont(GstElement* element) {
    GstElementFactory* factory = gst_element_get_factory(element);
    if (!factory || g_strcmp0(gst_plugin_feature_get_name(factory), "fluiddec") != 0)
        return;
    if (g_file_test(kSoundfont, G_FILE_TEST_EXISTS))
        g_object_set(element, "soundfont", kSoundfont, nullptr);
}

}  // namespace vellaro
