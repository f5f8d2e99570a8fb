#pragma once

#include "media/GstHandles.h"

namespace vellaro {

// A pipeline whose bus Qt's event loop watches (it runs GLib's main context): what the media
// engine's playbin and the CD reader's pipeline share.
class WatchedPipeline {
  public:
    explicit WatchedPipeline(ElementRef pipeline) : pipeline_(std::move(pipeline)) {}
    // Stops the pipeline before its watch goes, so that no message reaches a dying owner.
    ~WatchedPipeline();
    WatchedPipeline(const WatchedPipeline&) = delete;
    WatchedPipeline& operator=(const WatchedPipeline&) = delete;

    GstElement* get() const { return pipeline_.get(); }
    GstBus* bus() const { return bus_.get(); }
    // Sends the bus's messages to `onMessage` from now on.
    void watch(GstBusFunc onMessage, gpointer data);
    bool watched() const { return watch_ != 0; }

    // To READY, dropping the old run's messages so that a late one cannot end the next run.
    void toReadyDroppingMessages();
    // After a change of state that goes on asynchronously: true once the pipeline is there,
    // false on an error (kept in `error` when given) or when `timeout` ran out first. Only this
    // bus is pumped: the rest of the program sees no events during the wait.
    bool awaitAsyncDone(GstClockTime timeout, MessageRef* error = nullptr);

  private:
    ElementRef pipeline_;
    BusRef bus_;
    guint watch_ = 0;
};

}  // namespace vellaro
