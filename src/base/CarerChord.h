#pragma once

#include <QObject>
#include <QStringList>
#include <functional>
#include <memory>

namespace vellaro {

// A single-shot timer of the chord: Qt's in the program, one on a fake clock in the tests, so
// that a three-second hold takes no three seconds there.
class ChordTimer {
  public:
    virtual ~ChordTimer() = default;
    virtual void start() = 0;
    virtual void stop() = 0;
    virtual bool isActive() const = 0;
};
// Makes a timer that calls `fired` `ms` after each start.
using ChordTimers = std::function<std::unique_ptr<ChordTimer>(int ms, std::function<void()> fired)>;

// The carer's way out of full-screen mode: Ctrl+Alt+Q, or Escape held down for three seconds,
// neither of which a switch box sends. Watches every key of the program.
class CarerChord final : public QObject {
  public:
    // `switchKeys` tells the key names the switches send just now: when Escape is one of them,
    // holding it is a switch held, not the chord. `timers` makes the chord's timers; Qt's when
    // it is empty.
    CarerChord(std::function<void()> chosen, std::function<QStringList()> switchKeys,
               int escapeHoldMs = 3000, QObject* parent = nullptr, const ChordTimers& timers = {});

    static QString text() { return QStringLiteral("Ctrl+Alt+Q, or hold Escape for 3 seconds"); }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    std::function<void()> chosen_;
    std::function<QStringList()> switchKeys_;
    std::unique_ptr<ChordTimer> escapeHeld_;
    bool escapeDown_ = false;
    // A release of Escape counts once no press follows it at once: the window system does not
    // always mark the key's own repetition as such.
    std::unique_ptr<ChordTimer> escapeReleased_;
};

}  // namespace vellaro
