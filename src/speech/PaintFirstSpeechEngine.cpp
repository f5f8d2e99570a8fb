#include "speech/PaintFirstSpeechEngine.h"

#include <QCoreApplication>
#include <QEvent>
#include <utility>

namespace vellaro {

namespace {
const QEvent::Type kStartPending = static_cast<QEvent::Type>(QEvent::registerEventType());
// Below Qt's paint requests (posted at low priority), so that a paint asked for before the
// speak call is delivered first.
constexpr int kAfterPaints = Qt::LowEventPriority - 1;
}  // namespace

void PaintFirstSpeechEngine::speak(const QString& text) {
    // The phrase before goes on until this one starts, a frame at most: stopping it costs the
    // same time as the start.
    pending_ = text;
    QCoreApplication::postEvent(this, new QEvent(kStartPending), kAfterPaints);
}

void PaintFirstSpeechEngine::stop() {
    pending_.reset();
    engine_.stop();
}

int PaintFirstSpeechEngine::speakingStatus() const {
    return pending_ ? kSpeaking : engine_.speakingStatus();
}

void PaintFirstSpeechEngine::customEvent(QEvent* event) {
    if (event->type() != kStartPending || !pending_)
        return;
    const QString text = *std::exchange(pending_, std::nullopt);
    engine_.speak(text);
}

}  // namespace vellaro
