#include "base/CarerChord.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QTimer>

namespace vellaro {

CarerChord::CarerChord(std::function<void()> chosen, std::function<QStringList()> switchKeys,
                       int escapeHoldMs, QObject* parent)
    : QObject(parent),
      chosen_(std::move(chosen)),
      switchKeys_(std::move(switchKeys)),
      escapeHeld_(new QTimer(this)) {
    escapeHeld_->setSingleShot(true);
    escapeHeld_->setInterval(escapeHoldMs);
    connect(escapeHeld_, &QTimer::timeout, this, [this] { chosen_(); });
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
        if (event->type() == QEvent::KeyRelease)
            escapeHeld_->stop();
        else if (!escapeHeld_->isActive() && !switchKeys_().contains(name, Qt::CaseInsensitive))
            escapeHeld_->start();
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
