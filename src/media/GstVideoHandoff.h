#pragma once

#include <gst/app/gstappsink.h>

#include <QSize>
#include <mutex>

#include "media/GstHandles.h"
#include "media/MediaEngine.h"

namespace vellaro {

// The size a picture of `picture` pixels, each `parN`/`parD` as wide as high, is shown at in
// an area of `area`: scaled to fit with its shape kept, in square pixels. An empty area keeps
// the picture's own height.
QSize shownFrameSize(QSize picture, int parN, int parD, QSize area);

// The movie sink: scales each frame to the size it is shown at, then converts it to BGRx, and
// hands the newest one to the VideoOutput on the GUI thread. Scaling the decoder's own planes
// first and converting only the pixels shown is the cheapest order, and the frame then needs
// no scaling where it is drawn. GStreamer hands frames over on its streaming thread, so the
// newest one waits under a lock and one idle source on the main context delivers it; frames
// that come faster than the GUI takes them are dropped.
class GstVideoHandoff {
  public:
    GstVideoHandoff();
    ~GstVideoHandoff();
    GstVideoHandoff(const GstVideoHandoff&) = delete;
    GstVideoHandoff& operator=(const GstVideoHandoff&) = delete;

    // Null when an element could not be made.
    GstElement* sink() const { return sink_.get(); }
    void setOutput(VideoOutput* output) { output_ = output; }
    // The area the frames are shown in; the movie is scaled to fit it from the next frame on.
    void setArea(QSize area);
    // Forgets a frame not yet shown, so that nothing of an unloaded file appears later.
    void dropPending();

  private:
    static GstPadProbeReturn onPictureFormat(GstPad* pad, GstPadProbeInfo* info, gpointer self);
    static GstFlowReturn onPreroll(GstAppSink* sink, gpointer self);
    static GstFlowReturn onSample(GstAppSink* sink, gpointer self);
    static gboolean onWake(gpointer self);
    // Asks the scaler for the size shown now; under mutex_.
    void askForShownSize();
    void hold(GstSample* sample);
    void deliver();

    ElementRef sink_;
    GstElement* sizeFilter_ = nullptr;  // inside sink_
    VideoOutput* output_ = nullptr;     // GUI thread only
    std::mutex mutex_;
    QSize area_;               // guarded by mutex_
    QSize picture_;            // guarded by mutex_; the decoded size, once known
    int parN_ = 1, parD_ = 1;  // guarded by mutex_
    QSize asked_;              // guarded by mutex_; the size the scaler was last asked for
    SampleRef pending_;        // guarded by mutex_
    GSource* wake_ = nullptr;  // guarded by mutex_; set while a delivery is queued
};

}  // namespace vellaro
