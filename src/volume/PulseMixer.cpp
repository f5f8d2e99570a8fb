#include "volume/PulseMixer.h"

#include <pulse/context.h>
#include <pulse/introspect.h>
#include <pulse/mainloop.h>

#include <chrono>
#include <string>

namespace vellaro {
namespace {

using std::chrono::steady_clock;

constexpr std::chrono::microseconds kLongestWait = std::chrono::seconds(1);

// Runs the loop until done() holds; false when the wait ran out or the loop broke.
template <typename Done>
bool iterateUntil(pa_mainloop* loop, Done done) {
    const auto deadline = steady_clock::now() + kLongestWait;
    while (!done()) {
        const auto left =
            std::chrono::duration_cast<std::chrono::microseconds>(deadline - steady_clock::now());
        if (left.count() <= 0)
            return false;
        if (pa_mainloop_prepare(loop, static_cast<int>(left.count())) < 0 ||
            pa_mainloop_poll(loop) < 0 || pa_mainloop_dispatch(loop) < 0)
            return false;
    }
    return true;
}

// Waits for the server's answer. An operation given up on is cancelled, so that its callback
// can never write into the caller's finished stack frame.
bool finish(pa_mainloop* loop, pa_operation* operation) {
    if (!operation)
        return false;
    const bool answered = iterateUntil(
        loop, [operation] { return pa_operation_get_state(operation) != PA_OPERATION_RUNNING; });
    if (!answered)
        pa_operation_cancel(operation);
    const bool done = answered && pa_operation_get_state(operation) == PA_OPERATION_DONE;
    pa_operation_unref(operation);
    return done;
}

struct Sink {
    pa_cvolume volume{};
    bool found = false;
};

std::string defaultSinkName(pa_mainloop* loop, pa_context* context) {
    std::string name;
    pa_operation* serverInfo = pa_context_get_server_info(
        context,
        [](pa_context*, const pa_server_info* info, void* out) {
            if (info && info->default_sink_name)
                *static_cast<std::string*>(out) = info->default_sink_name;
        },
        &name);
    if (!finish(loop, serverInfo))
        return {};
    return name;
}

Sink sinkNamed(pa_mainloop* loop, pa_context* context, const std::string& name) {
    Sink sink;
    pa_operation* sinkInfo = pa_context_get_sink_info_by_name(
        context, name.c_str(),
        [](pa_context*, const pa_sink_info* info, int endOfList, void* out) {
            if (endOfList != 0 || !info)
                return;
            auto* found = static_cast<Sink*>(out);
            found->volume = info->volume;
            found->found = true;
        },
        &sink);
    if (!finish(loop, sinkInfo))
        sink.found = false;
    return sink;
}

}  // namespace

PulseMixer::~PulseMixer() {
    release();
}

bool PulseMixer::open() {
    opened_ = true;
    return ready();
}

bool PulseMixer::connect() {
    release();
    loop_ = pa_mainloop_new();
    context_ = loop_ ? pa_context_new(pa_mainloop_get_api(loop_), "vellaro") : nullptr;
    if (!context_ || pa_context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) {
        release();
        return false;
    }
    iterateUntil(loop_, [this] {
        const pa_context_state_t state = pa_context_get_state(context_);
        return state == PA_CONTEXT_READY || !PA_CONTEXT_IS_GOOD(state);
    });
    if (connected())
        return true;
    release();
    return false;
}

bool PulseMixer::ready() {
    if (connected())
        return true;
    return opened_ && connect();
}

// The context learns of a dead server only while its loop runs, that is inside a call.
bool PulseMixer::serverLost() const {
    return !context_ || !PA_CONTEXT_IS_GOOD(pa_context_get_state(context_));
}

template <typename Call>
auto PulseMixer::withServer(Call call) -> decltype(call()) {
    if (!ready())
        return {};
    auto result = call();
    if (!result && serverLost() && connect())
        result = call();
    return result;
}

std::optional<OutputVolume> PulseMixer::readVolume() {
    return withServer([this]() -> std::optional<OutputVolume> {
        const std::string name = defaultSinkName(loop_, context_);
        if (name.empty())
            return std::nullopt;
        const Sink sink = sinkNamed(loop_, context_, name);
        if (!sink.found)
            return std::nullopt;
        return OutputVolume{QString::fromStdString(name), pa_cvolume_max(&sink.volume)};
    });
}

// By name: a sink unplugged since has no stand-in, as the volume read was that sink's alone.
bool PulseMixer::writeVolume(const OutputVolume& volume) {
    if (!PA_VOLUME_IS_VALID(volume.value) || volume.output.isEmpty())
        return false;
    const std::string name = volume.output.toStdString();
    return withServer([this, &name, &volume] {
        const Sink sink = sinkNamed(loop_, context_, name);
        if (!sink.found)
            return false;
        pa_cvolume channels;
        pa_cvolume_set(&channels, sink.volume.channels, volume.value);
        bool accepted = false;
        pa_operation* set = pa_context_set_sink_volume_by_name(
            context_, name.c_str(), &channels,
            [](pa_context*, int success, void* out) { *static_cast<bool*>(out) = success != 0; },
            &accepted);
        return finish(loop_, set) && accepted;
    });
}

bool PulseMixer::connected() const {
    return context_ && pa_context_get_state(context_) == PA_CONTEXT_READY;
}

void PulseMixer::release() {
    if (context_) {
        pa_context_disconnect(context_);
        pa_context_unref(context_);
        context_ = nullptr;
    }
    if (loop_) {
        pa_mainloop_free(loop_);
        loop_ = nullptr;
    }
}

}  // namespace vellaro
