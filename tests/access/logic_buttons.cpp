#include <QTest>

#include "ShownButtons.h"
#include "access/ScanOrder.h"
#include "settings/Options.h"
#include "skins/Buttons.h"

using namespace vellaro;
using namespace vellaro::test;

namespace {
const ControlButtons kAll = kAllButtonsShown;
const ControlButtons kOnlyExit = shownButtons({});
}  // namespace

class LogicButtons : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void eachEntryShowsItsButton_data();
    void eachEntryShowsItsButton();
    void exitAlwaysShows();
    void wordsAndFlags();
    void directModesHidePauseAndPlaylist_data();
    void directModesHidePauseAndPlaylist();
    void scanOrder_data();
    void scanOrder();
    void scanningModes();
    void announcing_data();
    void announcing();
};

void LogicButtons::eachEntryShowsItsButton_data() {
    QTest::addColumn<int>("entry");
    QTest::addColumn<int>("code");
    QTest::newRow("1 Skip") << 1 << 2;
    QTest::newRow("2 Replay") << 2 << 3;
    QTest::newRow("3 Previous") << 3 << 4;
    QTest::newRow("4 Change Playlist") << 4 << 5;
    QTest::newRow("5 Pause") << 5 << 1;
    QTest::newRow("6 Change Skin") << 6 << 6;
}

void LogicButtons::eachEntryShowsItsButton() {
    QFETCH(int, entry);
    QFETCH(int, code);
    const ControlButtons c = shownButtons({entry});
    for (qint16 k = 1; k <= 6; ++k)
        QCOMPARE(buttonShown(k, c), k == code);
    QCOMPARE(buttonInfo(static_cast<qint16>(code)).controlBut, entry);
}

void LogicButtons::exitAlwaysShows() {
    QVERIFY(buttonShown(kButtonExit, kOnlyExit));
    QVERIFY(!buttonShown(0, kAll));
    QVERIFY(!buttonShown(8, kAll));
    // Only the value 1 shows a button.
    ControlButtons c{};
    c[1] = 2;
    QVERIFY(!buttonShown(kButtonSkip, c));
}

void LogicButtons::wordsAndFlags() {
    const auto words = defaultWords();
    const QStringList expected = {QStringLiteral("Pause"),
                                  QStringLiteral("Skip"),
                                  QStringLiteral("Replay"),
                                  QStringLiteral("Previous"),
                                  QStringLiteral("Change Playlist"),
                                  QStringLiteral("Change Skin"),
                                  QStringLiteral("Exit")};
    for (qint16 code = 1; code <= kButtonCount; ++code) {
        const ButtonInfo& b = buttonInfo(code);
        QCOMPARE(b.code, code);
        QCOMPARE(words[b.word], expected[code - 1]);
        QCOMPARE(QString(b.twin), QString(b.picture) + QStringLiteral("On"));
        const ClickFlag flag = code == kButtonChangePlaylist ? ClickFlag::PlaylistChangeRequested
                               : code == kButtonExit         ? ClickFlag::QuitClicked
                                                             : ClickFlag::None;
        QCOMPARE(b.clickFlag, flag);
    }
    QCOMPARE(words[kResumeWord], QStringLiteral("Play"));
}

void LogicButtons::directModesHidePauseAndPlaylist_data() {
    QTest::addColumn<int>("accessMode");
    QTest::addColumn<bool>("hides");
    for (int mode = 1; mode <= 5; ++mode) {
        QTest::addRow("mode %d", mode) << mode << (mode == 4 || mode == 5);
    }
}

void LogicButtons::directModesHidePauseAndPlaylist() {
    QFETCH(int, accessMode);
    QFETCH(bool, hides);
    ControlButtons c = kAll;
    hideDirectModeButtons(c, static_cast<qint16>(accessMode));
    QCOMPARE(c, hides ? shownButtons({1, 2, 3, 6}) : kAll);
    QCOMPARE(buttonShown(kButtonPause, c), !hides);
    QCOMPARE(buttonShown(kButtonChangePlaylist, c), !hides);
}

void LogicButtons::scanOrder_data() {
    QTest::addColumn<ControlButtons>("controlBut");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::newRow("all, nothing highlighted") << kAll << 0 << 1;
    QTest::newRow("all, Pause to Skip") << kAll << 1 << 2;
    QTest::newRow("all, Change Skin to Exit") << kAll << 6 << 7;
    QTest::newRow("all, Exit wraps to Pause") << kAll << 7 << 1;
    QTest::newRow("only Exit, first step") << kOnlyExit << 0 << 7;
    QTest::newRow("only Exit, again Exit") << kOnlyExit << 7 << 7;
    QTest::newRow("no Pause, first step") << shownButtons({1, 2, 3, 4, 6}) << 0 << 2;
    QTest::newRow("no Pause, Exit wraps to Skip") << shownButtons({1, 2, 3, 4, 6}) << 7 << 2;
    QTest::newRow("gaps skipped") << shownButtons({1, 6}) << 2 << 6;
    QTest::newRow("only Change Skin, from Exit") << shownButtons({6}) << 7 << 6;
    QTest::newRow("only Change Skin, to Exit") << shownButtons({6}) << 6 << 7;
    QTest::newRow("modes 4 and 5, Previous to Change Skin") << shownButtons({1, 2, 3, 6}) << 4 << 6;
    // The search starts after ActionCode whether or not that button is shown.
    QTest::newRow("from a hidden button") << shownButtons({1, 6}) << 3 << 6;
    // The volume buttons (entries 7 and 8) come after Exit, then Pause again.
    const ControlButtons withVolume = shownButtons({1, 2, 3, 4, 5, 6, 7, 8});
    QTest::newRow("volume, Exit to Raise Volume") << withVolume << 7 << 8;
    QTest::newRow("volume, Raise to Lower Volume") << withVolume << 8 << 9;
    QTest::newRow("volume, Lower Volume wraps to Pause") << withVolume << 9 << 1;
    QTest::newRow("volume and Exit alone, wraps to Exit") << shownButtons({7, 8}) << 9 << 7;
    QTest::newRow("no button code starts over") << withVolume << 12 << 1;
}

void LogicButtons::scanOrder() {
    QFETCH(ControlButtons, controlBut);
    QFETCH(int, from);
    QFETCH(int, to);
    QCOMPARE(nextScanCode(static_cast<qint16>(from), controlBut), to);
}

void LogicButtons::scanningModes() {
    QVERIFY(scanMovesHighlight(1));
    QVERIFY(scanMovesHighlight(2));
    QVERIFY(!scanMovesHighlight(3));
    QVERIFY(!scanMovesHighlight(4));
    QVERIFY(!scanMovesHighlight(5));
}

void LogicButtons::announcing_data() {
    QTest::addColumn<int>("accessMode");
    QTest::addColumn<int>("auditScan");
    QTest::addColumn<bool>("quietScan");
    QTest::addColumn<bool>("button");
    QTest::addColumn<bool>("resume");
    QTest::newRow("mode 1") << 1 << 1 << false << true << true;
    QTest::newRow("mode 2 never") << 2 << 1 << false << false << false;
    QTest::newRow("mode 3") << 3 << 1 << false << true << true;
    QTest::newRow("mode 4 resume only") << 4 << 1 << false << false << true;
    QTest::newRow("mode 5 resume only") << 5 << 1 << false << false << true;
    QTest::newRow("auditory scanning off") << 1 << 2 << false << false << false;
    QTest::newRow("quiet first highlight") << 1 << 1 << true << false << false;
}

void LogicButtons::announcing() {
    QFETCH(int, accessMode);
    QFETCH(int, auditScan);
    QFETCH(bool, quietScan);
    QFETCH(bool, button);
    QFETCH(bool, resume);
    const auto s = static_cast<qint16>(accessMode);
    const auto a = static_cast<qint16>(auditScan);
    QCOMPARE(announcesButton(s, a, quietScan), button);
    QCOMPARE(announcesResume(s, a, quietScan), resume);
}

QTEST_GUILESS_MAIN(LogicButtons)
#include "logic_buttons.moc"
