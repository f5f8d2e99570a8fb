#include "media/WatchedPipeline.h"

namespace vellaro {

WatchedPipeline::~WatchedPipeline() {
    if (!pipeline_)
        return;
    gst_element_set_state(pipeline_.get(), GST_STATE_NULL);
    if (watch_)
        gst_bus_remove_watch(bus_.get());
}

void WatchedPipeline::watch(GstBusFunc onMessage, gpointer data) {
    bus_.reset(gst_element_get_bus(pipeline_.get()));
    watch_ = gst_bus_add_watch(bus_.get(), onMessage, data);
}

void WatchedPipeline::toReadyDroppingMessages() {
    gst_element_set_state(pipeline_.get(), GST_STATE_READY);
    gst_bus_set_flushing(bus_.get(), TRUE);
    gst_bus_set_flushing(bus_.get(), FALSE);
}

bool WatchedPipeline::awaitAsyncDone(GstClockTime timeout, MessageRef* error) {
    const GstClockTime deadline = gst_util_get_timestamp() + timeout;
    for (;;) {
        const GstClockTime now = gst_util_get_timestamp();
        MessageRef message(
            gst_bus_timed_pop_filtered(bus_.get(), now < deadline ? deadline - now : 0,
                                       GstMessageType(GST_MESSAGE_ASYNC_DONE | GST_MESSAGE_ERROR)));
        if (!message)
            return false;
        if (GST_MESSAGE_TYPE(message.get()) == GST_MESSAGE_ERROR) {
            if (error)
                *error = std::move(message);
            return false;
        }
        // An element's own ASYNC_DONE inside the bin is not the pipeline's.
        if (GST_MESSAGE_SRC(message.get()) == GST_OBJECT(pipeline_.get()))
            return true;
    }
}

}  // namespace vellaro
