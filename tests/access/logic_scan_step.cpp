// The scan step of every scanning loop: by access mode, pending presses and the time since the
// last step, read from a clock as the loops read it.
#include <QTest>

#include "FakeClock.h"
#include "access/ScanStep.h"

using namespace vellaro;
using namespace vellaro::test;

Q_DECLARE_METATYPE(vellaro::ScanStep)
Q_DECLARE_METATYPE(vellaro::ScanPass)
Q_DECLARE_METATYPE(vellaro::SelectWithStep)

namespace {
enum Presses { None, Tab, Select, TabAndSelect };
}  // namespace

class LogicScanStep : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void stepBy_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("period");
        QTest::addColumn<int>("presses");
        QTest::addColumn<double>("elapsed");
        QTest::addColumn<ScanStep>("step");
        const auto row = [](const char* name, int mode, int period, Presses presses, double elapsed,
                            ScanStep step) {
            QTest::newRow(name) << mode << period << int(presses) << elapsed << step;
        };
        // Step scanning: the tab steps, whatever the time; a select only when no tab is pending.
        row("step: nothing", 1, 3, None, 0.5, ScanStep::Nothing);
        row("step: tab", 1, 3, Tab, 0.5, ScanStep::Advance);
        row("step: select", 1, 3, Select, 0.5, ScanStep::Select);
        row("step: tab and select", 1, 3, TabAndSelect, 0.5, ScanStep::Advance);
        row("step: the period has no say", 1, 3, None, 30, ScanStep::Nothing);
        // Timed scanning: the period steps, strictly past it; Space has no say.
        row("timed: within the period", 2, 3, None, 2.9, ScanStep::Nothing);
        row("timed: exactly the period", 2, 3, None, 3.0, ScanStep::Nothing);
        row("timed: past the period", 2, 3, None, 3.1, ScanStep::Advance);
        row("timed: tab", 2, 3, Tab, 1, ScanStep::Nothing);
        row("timed: select", 2, 3, Select, 1, ScanStep::Select);
        row("timed: select as the step falls due", 2, 3, Select, 3.1, ScanStep::Advance);
        row("timed: tab and select", 2, 3, TabAndSelect, 1, ScanStep::Select);
        row("timed: ten seconds, within", 2, 10, None, 9.9, ScanStep::Nothing);
        row("timed: ten seconds, past", 2, 10, None, 10.1, ScanStep::Advance);
        row("timed: one second, past", 2, 1, None, 1.1, ScanStep::Advance);
        // The other modes only select.
        for (int mode : {3, 4, 5}) {
            const QByteArray m = "mode " + QByteArray::number(mode);
            QTest::newRow(m + ": tab") << mode << 3 << int(Tab) << 30.0 << ScanStep::Nothing;
            QTest::newRow(m + ": select") << mode << 3 << int(Select) << 30.0 << ScanStep::Select;
            QTest::newRow(m + ": tab and select")
                << mode << 3 << int(TabAndSelect) << 0.5 << ScanStep::Select;
        }
        row("no mode: select", 0, 3, Select, 30, ScanStep::Select);
        row("no mode: tab", 0, 3, Tab, 30, ScanStep::Nothing);
    }

    void stepBy() {
        QFETCH(int, mode);
        QFETCH(int, period);
        QFETCH(int, presses);
        QFETCH(double, elapsed);
        QFETCH(ScanStep, step);
        FakeClock clock;
        const double lastStep = clock.now();
        clock.t += elapsed;
        const bool tab = presses == Tab || presses == TabAndSelect;
        const bool select = presses == Select || presses == TabAndSelect;
        QCOMPARE(scanStep(static_cast<qint16>(mode), period, tab, select, lastStep, clock.now()),
                 step);
    }

    // A select pending as the step falls due: each loop's own rule. Without a step due, every
    // rule takes the select; without a select, every rule steps.
    void passBy_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("presses");
        QTest::addColumn<double>("elapsed");
        QTest::addColumn<SelectWithStep>("rule");
        QTest::addColumn<ScanPass>("pass");
        using R = SelectWithStep;
        using P = ScanPass;
        const auto row = [](const char* name, int mode, Presses presses, double elapsed, R rule,
                            P pass) {
            QTest::newRow(name) << mode << int(presses) << elapsed << rule << pass;
        };
        const std::pair<R, const char*> rules[] = {{R::TakesNext, "takes the next: "},
                                                   {R::Dropped, "dropped: "},
                                                   {R::TakesShown, "takes the shown: "}};
        for (const auto& [rule, name] : rules) {
            const QByteArray r = name;
            QTest::newRow(r + "step, nothing") << 1 << int(None) << 0.5 << rule << P::Nothing;
            QTest::newRow(r + "step, tab") << 1 << int(Tab) << 0.5 << rule << P::Advance;
            QTest::newRow(r + "step, select") << 1 << int(Select) << 0.5 << rule << P::Select;
            QTest::newRow(r + "timed, due") << 2 << int(None) << 3.1 << rule << P::Advance;
            QTest::newRow(r + "timed, select") << 2 << int(Select) << 1.0 << rule << P::Select;
            QTest::newRow(r + "pointer, tab and select")
                << 3 << int(TabAndSelect) << 30.0 << rule << P::Select;
        }
        row("step, tab and select: takes the next", 1, TabAndSelect, 0.5, R::TakesNext, P::Advance);
        row("step, tab and select: dropped", 1, TabAndSelect, 0.5, R::Dropped,
            P::AdvanceDroppingSelect);
        row("step, tab and select: takes the shown", 1, TabAndSelect, 0.5, R::TakesShown,
            P::Select);
        row("timed, select as due: takes the next", 2, Select, 3.1, R::TakesNext, P::Advance);
        row("timed, select as due: dropped", 2, Select, 3.1, R::Dropped, P::AdvanceDroppingSelect);
        row("timed, select as due: takes the shown", 2, Select, 3.1, R::TakesShown, P::Select);
    }

    void passBy() {
        QFETCH(int, mode);
        QFETCH(int, presses);
        QFETCH(double, elapsed);
        QFETCH(SelectWithStep, rule);
        QFETCH(ScanPass, pass);
        FakeClock clock;
        const double lastStep = clock.now();
        clock.t += elapsed;
        const bool tab = presses == Tab || presses == TabAndSelect;
        const bool select = presses == Select || presses == TabAndSelect;
        QCOMPARE(scanPass(static_cast<qint16>(mode), 3, tab, select, lastStep, clock.now(), rule),
                 pass);
    }
};

QTEST_APPLESS_MAIN(LogicScanStep)
#include "logic_scan_step.moc"
