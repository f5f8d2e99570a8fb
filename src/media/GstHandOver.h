#pragma once

#include <gst/gst.h>
#include <QString>
#include <condition_variable>
#include <mutex>
#include <optional>

namespace vellaro {

// The next file of a playbin, given to it on its streaming thread as the loaded one runs out
// ("about-to-finish"), so that it plays on without a gap. Everything else runs on the owner's
// thread. After a hand-over the streaming thread waits a little for the owner to name the one
// after: a short file runs out again before the owner has heard that it began.
// A file handed over reaches the sound output a moment before it is heard (the output's
// buffers, about 150 ms): it has begun only once the pipeline's running time reaches its
// first sample.
class GstHandOver {
  public:
    // The name of the application message posted on the playbin's bus when a file handed over
    // has reached the sound output; heardAt() then tells when it will be heard.
    static constexpr const char* kReachedMessage = "vellaro-next-reached";

    // `audioSink`: where the playbin's sound goes, whose stream starts tell the files apart.
    GstHandOver(GstElement* playbin, GstElement* audioSink);
    ~GstHandOver();
    GstHandOver(const GstHandOver&) = delete;
    GstHandOver& operator=(const GstHandOver&) = delete;

    // The file to go on to; empty, or one that is not a regular file: none.
    void setNext(const QString& path);
    // While the playbin plays, a file that runs out may be followed.
    void arm();
    // No hand-over from now until the next arm(), and a waiting streaming thread goes on at
    // once: before any change of state or seek, which would otherwise wait for that thread.
    void release();
    // The same, before the playbin starts its file over or unloads it: what was handed over is
    // forgotten. True when a file had been handed over and had not begun.
    bool reset();
    // A streaming thread waits for the play to hand over: the loaded file ran out as it
    // prerolled.
    bool waitingForPlay();
    // The running time at which the file handed over is heard, once it has reached the output.
    std::optional<GstClockTime> heardAt();
    // The file handed over, once `runningTime` has reached heardAt(); given once.
    std::optional<QString> takeBegun(GstClockTime runningTime);
    // A file handed over has reached the output and is not heard yet: what is heard is the
    // end of the one before.
    bool reachedUnheard();
    // Forgets a hand-over whose file never began (it failed). True when there was one.
    bool dropPending();

  private:
    static void onAboutToFinish(GstElement* playbin, gpointer self);
    static GstPadProbeReturn onSinkEvent(GstPad* pad, GstPadProbeInfo* info, gpointer self);
    void handOver(GstElement* playbin);
    // Under the lock: what was handed over goes. True when something had been.
    bool forgetHandOver();

    GstElement* playbin_;
    gulong handler_ = 0;
    GstPad* sinkPad_ = nullptr;
    gulong probe_ = 0;
    std::mutex mutex_;
    std::condition_variable changed_;
    bool armed_ = false;
    int releases_ = 0;  // a streaming thread waiting since an earlier count gives up
    // The file named next; none while the owner has not named the one after a hand-over.
    std::optional<QString> next_ = QString();
    QString handed_;                       // given to the playbin, not yet at the output
    QString reached_;                      // at the output, not yet heard or not yet taken
    std::optional<GstClockTime> heardAt_;  // the running time of reached_'s first sample
    bool awaitingSegment_ = false;         // reached_'s segment, which places it, is to come
    // The loaded file's sound has reached the output: a file without sound is not followed,
    // as nothing would tell when its follower begins.
    bool loadedBegun_ = false;
    bool waitingForPlay_ = false;
};

}  // namespace vellaro
