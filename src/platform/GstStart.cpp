#include "platform/GstStart.h"

#include <gst/gst.h>
#include <QCoreApplication>
#include <QMetaObject>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace vellaro::gst_start {

namespace {

struct Start {
    std::mutex mutex;
    std::condition_variable done;
    bool begun = false;
    bool ready = false;
    std::vector<std::function<void()>> waiting;  // GUI thread only
};

Start& start() {
    static Start s;
    return s;
}

// On the GUI thread, once ready.
void runWaiting() {
    auto waiting = std::move(start().waiting);
    for (auto& then : waiting)
        then();
}

void initialise() {
    gst_init(nullptr, nullptr);
    Start& s = start();
    {
        std::lock_guard lock(s.mutex);
        s.ready = true;
    }
    s.done.notify_all();
    if (auto* app = QCoreApplication::instance())
        QMetaObject::invokeMethod(app, &runWaiting, Qt::QueuedConnection);
}

// True when this call is the one that begins the start.
bool begin() {
    Start& s = start();
    std::lock_guard lock(s.mutex);
    return !std::exchange(s.begun, true);
}

}  // namespace

void inBackground() {
    if (begin())
        std::thread(initialise).detach();
}

void waitUntilReady() {
    if (begin())
        initialise();
    Start& s = start();
    std::unique_lock lock(s.mutex);
    s.done.wait(lock, [&s] { return s.ready; });
}

void whenReady(std::function<void()> then) {
    Start& s = start();
    bool ready = false;
    {
        std::lock_guard lock(s.mutex);
        ready = s.ready;
    }
    if (ready && s.waiting.empty()) {
        then();
        return;
    }
    s.waiting.push_back(std::move(then));
}

}  // namespace vellaro::gst_start
