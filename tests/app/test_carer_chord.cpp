// The carer's chord: Ctrl+Alt+Q, or Escape held; not a tap of Escape, not Q alone, and not
// Escape held when it is a switch's key. Real key events; the chord's timers on a fake clock.
#include <QWidget>
#include <QtTest>
#include <limits>
#include <vector>

#include "FakeClock.h"
#include "Input.h"
#include "base/CarerChord.h"

using namespace vellaro;
using namespace vellaro::test;

namespace {

// The chord's timers, fired in the order they fall due as the fake clock is moved on.
class FakeTimers {
  public:
    ChordTimers maker() {
        return [this](int ms, std::function<void()> fired) {
            auto timer = std::make_unique<Timer>(clock_, ms / 1000.0, std::move(fired));
            timers_.push_back(timer.get());
            return std::unique_ptr<ChordTimer>(std::move(timer));
        };
    }
    void advanceMs(int ms) {
        const double until = clock_.t + ms / 1000.0;
        for (;;) {
            Timer* next = nullptr;
            for (Timer* t : timers_)
                if (t->due <= until && (!next || t->due < next->due))
                    next = t;
            if (!next)
                break;
            clock_.t = next->due;
            next->due = kNever;
            next->fired();
        }
        clock_.t = until;
    }

  private:
    static constexpr double kNever = std::numeric_limits<double>::infinity();
    struct Timer final : ChordTimer {
        Timer(const FakeClock& c, double s, std::function<void()> f)
            : clock(c), seconds(s), fired(std::move(f)) {}
        void start() override { due = clock.t + seconds; }
        void stop() override { due = kNever; }
        bool isActive() const override { return due != kNever; }
        const FakeClock& clock;
        double seconds;
        std::function<void()> fired;
        double due = kNever;
    };
    FakeClock clock_;
    // Owned by the chord, which goes before these.
    std::vector<Timer*> timers_;
};

}  // namespace

class CarerChordTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void chords_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("holdMs");
        QTest::addColumn<QStringList>("switchKeys");
        QTest::addColumn<bool>("marked");  // the key's repetition marked as such
        QTest::addColumn<int>("chosen");
        const int ctrlAlt = Qt::ControlModifier | Qt::AltModifier;
        QTest::newRow("Ctrl+Alt+Q") << int(Qt::Key_Q) << ctrlAlt << 0 << QStringList() << true << 1;
        QTest::newRow("Q alone") << int(Qt::Key_Q) << 0 << 0 << QStringList() << true << 0;
        QTest::newRow("Ctrl+Q") << int(Qt::Key_Q) << int(Qt::ControlModifier) << 0 << QStringList()
                                << true << 0;
        QTest::newRow("Escape held")
            << int(Qt::Key_Escape) << 0 << 600 << QStringList() << true << 1;
        QTest::newRow("Escape held, its repetition unmarked")
            << int(Qt::Key_Escape) << 0 << 600 << QStringList() << false << 1;
        QTest::newRow("Escape tapped")
            << int(Qt::Key_Escape) << 0 << 20 << QStringList() << true << 0;
        QTest::newRow("Escape held as a switch")
            << int(Qt::Key_Escape) << 0 << 600 << QStringList{"Space", "Esc"} << true << 0;
    }
    void chords() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, holdMs);
        QFETCH(QStringList, switchKeys);
        QFETCH(bool, marked);
        QFETCH(int, chosen);
        QWidget window;
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        int times = 0;
        FakeTimers timers;
        CarerChord watch([&times] { ++times; }, [&switchKeys] { return switchKeys; }, 400, nullptr,
                         timers.maker());
        const auto mods = Qt::KeyboardModifiers(modifiers);
        keyDown(key, mods);
        // The key's own repetition while it is held is no new press.
        for (int waited = 0; waited < holdMs; waited += 50) {
            timers.advanceMs(50);
            keyUp(key, mods, marked);
            keyDown(key, mods, marked);
        }
        keyUp(key, mods);
        timers.advanceMs(500);
        QCOMPARE(times, chosen);
    }
};

QTEST_MAIN(CarerChordTest)
#include "test_carer_chord.moc"
