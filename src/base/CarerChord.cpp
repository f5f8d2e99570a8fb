#include "base/CarerChord.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QTimer>

namespace vellaro {

namespace {

class QtChordTimer final : public ChordTimer {
  public:
    QtChordTimer(int ms, std::function<void()> fired) {
        timer_.setSingleShot(true);
        timer_.setInterval(ms);
        QObject::connect(&timer_, &QTimer::timeout, [fired = std::move(fired)] { fired(); });
    }
    void start() override { timer_.start(); }
    void stop() override { timer_.stop(); }
    bool isActive() const override { return timer_.isActive(); }

  private:
    QTimer timer_;
};

std::unique_ptr<ChordTimer> qtTimer(int ms, std::function<void()> fired) {
    return std::make_unique<QtChordTimer>(ms, std::move(fired));
}

}  // namespace

CarerChord::CarerChord(std::function<void()> chosen, std::function<QStringList()> switchKeys,
                       int escapeHoldMs, QObject* parent, const ChordTimers& timers)
    : QObject(parent), chosen_(std::move(chosen)), switchKeys_(std::move(switchKeys)) {
    const ChordTimers make = timers ? timers : ChordTimers(qtTimer);
    escapeHeld_ = make(escapeHoldMs, [this] { chosen_(); });
    // Longer than a key's repeat interval (40 ms at X's default rate), shorter than a tap.
    escapeReleased_ = make(100, [this] {
        escapeDown_ = false;
        escapeHeld_->stop();
    });
    // Installed after the switch input, so it sees each key first.
    QCoreApplication::instance()->installEventFilter(this);
}

bool CarerChord::eventFilter(QObject* watched, QEvent* event) {
    // A key goes to the focused widget and then to each parent: one look per key is enough.
    if (!watched->isWidgetType() ||
        (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease))
        return false;
    const auto* key = static_cast<const QKeyEvent*>(event);
    if (key->key() == Qt::Key_Escape) {
        // The key's own repetition comes as more presses and releases: only the real ones count.
        if (key->isAutoRepeat())
            return false;
        const QString name = QKeySequence(Qt::Key_Escape).toString();
        if (event->type() == QEvent::KeyRelease) {
            if (escapeDown_)
                escapeReleased_->start();
        } else if (escapeReleased_->isActive()) {
            escapeReleased_->stop();
        } else if (!escapeDown_) {
            // Once per hold: the chord is not chosen again while the key stays down.
            escapeDown_ = true;
            if (!switchKeys_().contains(name, Qt::CaseInsensitive))
                escapeHeld_->start();
        }
        return false;
    }
    const Qt::KeyboardModifiers chord = Qt::ControlModifier | Qt::AltModifier;
    if (key->key() == Qt::Key_Q && (key->modifiers() & chord) == chord) {
        if (event->type() == QEvent::KeyPress && !key->isAutoRepeat())
            chosen_();
        return true;
    }
    return false;
}

}  // namespace vellaro
