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
class GstHandOver {
  public:
    // The name of the application message posted on the playbin's bus when a file handed over
    // has begun; takeStarted() then gives it.
    static constexpr const char* kBegunMessage = "vellaro-next-began";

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
    // The file handed over, once its stream has reached the sound output; given once.
    std::optional<QString> takeStarted();
    // Forgets a hand-over whose file never began (it failed). True when there was one.
    bool dropPending();

  private:
    static void onAboutToFinish(GstElement* playbin, gpointer self);
    static GstPadProbeReturn onSinkEvent(GstPad* pad, GstPadProbeInfo* info, gpointer self);
    void handOver(GstElement* playbin);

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
    QString handed_;  // given to the playbin, not yet begun
    QString begun_;   // handed over and begun, not yet taken
    // The loaded file's sound has reached the output: a file without sound is not followed,
    // as nothing would tell when its follower begins.
    bool loadedBegun_ = false;
    bool waitingForPlay_ = false;
};

}  // namespace vellaro
