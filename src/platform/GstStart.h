#pragma once

#include <functional>

namespace vellaro::gst_start {

// GStreamer's start, which on a first start builds its plugin registry (about half a second).
// The program begins it in the background once its window has painted; each user of the media
// layer waits for it, and whatever may wait for it (the start-up gong) asks to be run once it
// is done.

// Begins the start on a thread of its own; harmless once begun.
void inBackground();
// Returns once GStreamer is started, starting it here if nothing has.
void waitUntilReady();
// Runs `then` on the GUI thread once GStreamer is started: at once when it is.
void whenReady(std::function<void()> then);

}  // namespace vellaro::gst_start
