#pragma once

#include <gst/app/gstappsink.h>

#include <mutex>

#include "media/GstHandles.h"
#include "media/MediaEngine.h"

namespace vellaro {

// The movie sink: an appsink of BGRx frames whose newest frame reaches the VideoOutput on
// the GUI thread. GStreamer hands frames over on its streaming thread, so the newest one
// waits under a lock and one idle source on the main context delivers it; frames that come
// faster than the GUI takes them are dropped.
class GstVideoHandoff {
  public:
    GstVideoHandoff();
    ~GstVideoHandoff();
    GstVideoHandoff(const GstVideoHandoff&) = delete;
    GstVideoHandoff& operator=(const GstVideoHandoff&) = delete;

    // Null when the appsink could not be made.
    GstElement* sink() const { return sink_.get(); }
    void setOutput(VideoOutput* output) { output_ = output; }
    // Forgets a frame not yet shown, so that nothing of an unloaded file appears later.
    void dropPending();

  private:
    static GstFlowReturn onPreroll(GstAppSink* sink, gpointer self);
    static GstFlowReturn onSample(GstAppSink* sink, gpointer self);
    static gboolean onWake(gpointer self);
    void hold(GstSample* sample);
    void deliver();

    ElementRef sink_;
    VideoOutput* output_ = nullptr;  // GUI thread only
    std::mutex mutex_;
    SampleRef pending_;        // guarded by mutex_
    GSource* wake_ = nullptr;  // guarded by mutex_; set while a delivery is queued
};

}  // namespace vellaro
