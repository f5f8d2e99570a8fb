// The switches' highlight as assistive technology sees it: each step of the player's scan, the
// pause screen and the exit question's choice are focus changes to a control that is focused and
// named with the carer's word, while the switches' keys still do exactly what they did.
#include <QAccessible>
#include <QApplication>
#include <QtTest>

#include "Input.h"
#include "SessionFixture.h"
#include "app/Vellaro.h"
#include "base/Accessibility.h"
#include "base/RunState.h"
#include "skins/Buttons.h"
#include "skins/PlayerScreen.h"

using namespace vellaro;
using namespace vellaro::test;

namespace {

// Every focus change told to assistive technology, as "NAME" of a control that says it is
// focused, or "NAME (not focused)"; the focus told again to the same control is no change.
class FocusRecorder {
  public:
    QStringList focus;
    FocusRecorder() {
        watchAssistiveEvents([this](QAccessibleEvent& event) {
            if (event.type() != QAccessible::Focus)
                return;
            if (event.object() == last_)
                return;
            last_ = event.object();
            const QAccessibleInterface* iface = event.accessibleInterface();
            QString entry = iface ? iface->text(QAccessible::Name) : QStringLiteral("(none)");
            if (!iface || !iface->state().focused)
                entry += QStringLiteral(" (not focused)");
            focus.append(entry);
        });
    }
    ~FocusRecorder() { watchAssistiveEvents({}); }

  private:
    QObject* last_ = nullptr;
};

// The carer's own words for every button, so a name from anywhere else shows.
Options carersWords() {
    Options o = sessionOptions(1);
    o.LangText[buttonInfo(kButtonPause).word] = QStringLiteral("Wait");
    o.LangText[buttonInfo(kButtonSkip).word] = QStringLiteral("Next song");
    o.LangText[buttonInfo(kButtonReplay).word] = QStringLiteral("Again");
    o.LangText[buttonInfo(kButtonPrevious).word] = QStringLiteral("Back");
    o.LangText[buttonInfo(kButtonChangePlaylist).word] = QStringLiteral("Other music");
    o.LangText[buttonInfo(kButtonChangeSkin).word] = QStringLiteral("Colours");
    o.LangText[buttonInfo(kButtonExit).word] = QStringLiteral("Stop");
    o.LangText[14] = QStringLiteral("No, stay");
    o.LangText[15] = QStringLiteral("Yes, stop");
    o.LangText[kResumeWord] = QStringLiteral("Go on");
    return o;
}

}  // namespace

class AssistiveHighlightTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // The player's first highlight comes with the first song, on Pause; each press after it
    // is one step or one choice.
    void eachSwitchPressIsOneFocusChange_data() {
        QTest::addColumn<QStringList>("keys");  // "tab" or "select", at 1 s, 2 s, ...
        QTest::addColumn<QStringList>("focus");
        QTest::addColumn<QStringList>("played");
        QTest::addColumn<bool>("sessionOver");
        const QStringList sixTabs{"tab", "tab", "tab", "tab", "tab", "tab"};
        const QStringList toStop{"Wait",        "Next song", "Again", "Back",
                                 "Other music", "Colours",   "Stop"};
        QTest::newRow("tabs step through the buttons, nothing runs")
            << QStringList{"tab", "tab", "tab", "tab"}
            << QStringList{"Wait", "Next song", "Again", "Back", "Other music"}
            << QStringList{"a.mp3"} << false;
        QTest::newRow("a select runs the highlighted button once")
            << QStringList{"tab", "select"} << QStringList{"Wait", "Next song"}
            << QStringList{"a.mp3", "b.mp3"} << false;
        QTest::newRow("the pause screen's resume picture, then play on")
            << QStringList{"select", "select"} << QStringList{"Wait", "Go on", "Wait"}
            << QStringList{"a.mp3"} << false;
        QTest::newRow("the exit question's choices, No stays")
            << sixTabs + QStringList{"select", "tab", "tab", "select"}
            << toStop + QStringList{"No", "Yes", "No", "Stop"} << QStringList{"a.mp3"} << false;
        QTest::newRow("the exit question's Yes ends the session")
            << sixTabs + QStringList{"select", "tab", "select"} << toStop + QStringList{"No", "Yes"}
            << QStringList{"a.mp3"} << true;
    }

    void eachSwitchPressIsOneFocusChange() {
        QFETCH(QStringList, keys);
        QFETCH(QStringList, focus);
        QFETCH(QStringList, played);
        QFETCH(bool, sessionOver);
        SessionFixture f(carersWords());
        f.addPlaylist("Songs", {"a.mp3", "b.mp3"});
        f.takeFirstLine();
        QWidget* keyboardFocus = nullptr;
        f.at(0.9, [&] { keyboardFocus = QApplication::focusWidget(); });
        for (int i = 0; i < keys.size(); ++i)
            f.at(1.0 + i,
                 [key = keys[i]] { tapKey(key == "tab" ? Qt::Key_Space : Qt::Key_Return); });
        const double end = static_cast<double>(keys.size()) + 1;
        QWidget* keyboardFocusAtEnd = nullptr;
        f.at(end - 0.5, [&] { keyboardFocusAtEnd = QApplication::focusWidget(); });

        FocusRecorder recorder;
        QCOMPARE(f.play(end), sessionOver);
        QCOMPARE(recorder.focus, focus);
        QCOMPARE(f.played(), played);
        // The keyboard's focus stayed where the player put it: no control took the keys.
        if (!sessionOver)
            QCOMPARE(keyboardFocusAtEnd, keyboardFocus);
    }
};

QTEST_MAIN(AssistiveHighlightTest)
#include "test_assistive_highlight.moc"
