#pragma once

#include <QObject>
#include <QStringList>
#include <functional>

class QTimer;

namespace vellaro {

// The carer's way out of full-screen mode: Ctrl+Alt+Q, or Escape held down for three seconds,
// neither of which a switch box sends. Watches every key of the program.
class CarerChord final : public QObject {
  public:
    // `switchKeys` tells the key names the switches send just now: when Escape is one of them,
    // holding it is a switch held, not the chord.
    CarerChord(std::function<void()> chosen, std::function<QStringList()> switchKeys,
               int escapeHoldMs = 3000, QObject* parent = nullptr);

    static QString text() { return QStringLiteral("Ctrl+Alt+Q, or hold Escape for 3 seconds"); }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    std::function<void()> chosen_;
    std::function<QStringList()> switchKeys_;
    QTimer* escapeHeld_;
    bool escapeDown_ = false;
    // A release of Escape counts once no press follows it at once: the window system does not
    // always mark the key's own repetition as such.
    QTimer* escapeReleased_;
};

}  // namespace vellaro
