#include "app/EventTrace.h"

#include <QCoreApplication>
#include <QEvent>
#include <chrono>

namespace vellaro {

namespace {

// The paints a user waits for: the three screens a button opens and every highlighted twin.
bool isTracedPaint(const QString& name) {
    return name == QLatin1String("FrameMainMenu") || name == QLatin1String("framePickPlaylist") ||
           name == QLatin1String("FrameModName") ||
           (name.startsWith(QLatin1String("PicBut")) && name.endsWith(QLatin1String("On")));
}

}  // namespace

EventTrace* EventTrace::installed_ = nullptr;

EventTrace::EventTrace(std::FILE* file) : QObject(QCoreApplication::instance()), file_(file) {}

void EventTrace::installFromEnvironment() {
    const QByteArray path = qgetenv("VELLARO_TRACE");
    if (path.isEmpty())
        return;
    std::FILE* file = std::fopen(path.constData(), "a");
    if (!file)
        return;
    installed_ = new EventTrace(file);
    QCoreApplication::instance()->installEventFilter(installed_);
}

void EventTrace::note(const char* what, const char* name) {
    if (installed_)
        installed_->write(what, name);
}

void EventTrace::write(const char* what, const QObject* watched) {
    write(what, qPrintable(watched->objectName()));
}

void EventTrace::write(const char* what, const char* name) {
    const double t =
        std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    std::fprintf(file_, "%.6f %s %s\n", t, what, name);
    // A benchmark ends the program with a signal: every line must already be in the file.
    std::fflush(file_);
}

bool EventTrace::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::MouseButtonPress:
            // Each press reaches the native window first, once, then travels on to widgets.
            if (watched->isWindowType())
                write(event->type() == QEvent::KeyPress ? "key" : "press", watched);
            break;
        case QEvent::Paint:
            if (watched->isWidgetType() && isTracedPaint(watched->objectName()))
                write("paint", watched);
            break;
        default:
            break;
    }
    return false;
}

}  // namespace vellaro
