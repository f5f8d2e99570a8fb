#include <QTest>

#include "ShownButtons.h"
#include "WorkedExample.h"
#include "access/ScanOrder.h"
#include "app/ScreenCheck.h"
#include "skins/PlayerLayout.h"

using namespace vellaro;
using namespace vellaro::test;

namespace {

// The button pictures before any file is loaded, on the widest skin.
PlayerLayoutInput workedExample(ControlButtons controlBut = kAllButtonsShown) {
    PlayerLayoutInput in;
    in.skinWidth = 15030;
    in.buttonWidth = 1335;
    in.buttonHeight = 810;
    in.exitHeight = 810;
    in.controlBut = controlBut;
    return in;
}

}  // namespace

Q_DECLARE_METATYPE(vellaro::TwipPoint)

class LogicPlayerLayout : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void workedExampleSlots();
    void workedExampleLabelsAndAreas();
    void packing_data();
    void packing();
    void disabledButtonsStayWhereTheyWere();
    void rounding_data();
    void rounding();
    void oddSkinWidthKeepsTheHalf();
    void layoutIsRepeatable();
    void movieShift();
    void volumeColumn();
    void touchTargets_data();
    void touchTargets();
};

void LogicPlayerLayout::workedExampleSlots() {
    const PlayerLayout layout = layOutPlayer(workedExample());
    for (int n = 1; n <= 7; ++n)
        QCOMPARE(layout.slots[n], kSlot[n]);
    // All six enabled: the buttons take the slots in code order, Exit the last.
    for (int code = 1; code <= 7; ++code) {
        QCOMPARE(layout.buttons[code], kSlot[code]);
        QCOMPARE(layout.twins[code], kSlot[code]);
    }
}

void LogicPlayerLayout::workedExampleLabelsAndAreas() {
    const PlayerLayout layout = layOutPlayer(workedExample());
    QCOMPARE(layout.labPlaying, (TwipRect{4515, 3520, 6000, 345}));
    QCOMPARE(layout.labNextPlaying, (TwipRect{4515, 3875, 6000, 345}));
    QCOMPARE(layout.picSong, (TwipRect{4500, 4900, 6100, 4200}));
    QCOMPARE(layout.movieArea, (TwipRect{2621.5, 2000, 9787, 7335}));
    QCOMPARE(movieAreaLeft(15030, 9780), 2625.0);
}

void LogicPlayerLayout::packing_data() {
    QTest::addColumn<ControlButtons>("controlBut");
    QTest::addColumn<QList<int>>("codes");  // the buttons that are placed, in slot order
    QTest::addColumn<double>("labelTop");
    QTest::newRow("none enabled") << shownButtons({}) << QList<int>{7} << 2510.0;
    QTest::newRow("only Change Skin") << shownButtons({6}) << QList<int>{6, 7} << 2510.0;
    QTest::newRow("Pause disabled")
        << shownButtons({1, 2, 3, 4, 6}) << QList<int>{2, 3, 4, 5, 6, 7} << 3520.0;
    QTest::newRow("four enabled") << shownButtons({5, 1, 2, 3}) << QList<int>{1, 2, 3, 4, 7}
                                  << 3520.0;
    QTest::newRow("three, Exit ends the first row")
        << shownButtons({1, 4, 6}) << QList<int>{2, 5, 6, 7} << 2510.0;
}

void LogicPlayerLayout::packing() {
    QFETCH(ControlButtons, controlBut);
    QFETCH(QList<int>, codes);
    QFETCH(double, labelTop);
    const PlayerLayout layout = layOutPlayer(workedExample(controlBut));
    for (int slot = 1; slot <= codes.size(); ++slot) {
        QCOMPARE(layout.buttons[codes[slot - 1]], kSlot[slot]);
    }
    QCOMPARE(layout.labPlaying.top, labelTop);
    QCOMPARE(layout.labNextPlaying.top, labelTop + 355);
}

void LogicPlayerLayout::disabledButtonsStayWhereTheyWere() {
    // Modes 4 and 5 clear Pause and Change Playlist in memory before the layout.
    ControlButtons controlBut = kAllButtonsShown;
    hideDirectModeButtons(controlBut, 5);
    PlayerLayoutInput in = workedExample(controlBut);
    in.previous[kButtonPause] = {120, 7000};
    in.previous[kButtonChangePlaylist] = {-30, 15.5};
    const PlayerLayout layout = vellaro::layOutPlayer(in);

    QCOMPARE(layout.buttons[kButtonPause], (TwipPoint{120, 7000}));
    QCOMPARE(layout.buttons[kButtonChangePlaylist], (TwipPoint{-30, 15.5}));
    // Their twins move onto them all the same.
    QCOMPARE(layout.twins[kButtonPause], (TwipPoint{120, 7000}));
    QCOMPARE(layout.twins[kButtonChangePlaylist], (TwipPoint{-30, 15.5}));

    QCOMPARE(layout.buttons[kButtonSkip], kSlot[1]);
    QCOMPARE(layout.buttons[kButtonReplay], kSlot[2]);
    QCOMPARE(layout.buttons[kButtonPrevious], kSlot[3]);
    QCOMPARE(layout.buttons[kButtonChangeSkin], kSlot[4]);
    QCOMPARE(layout.buttons[kButtonExit], kSlot[5]);
    QCOMPARE(layout.labPlaying.top, 3520.0);
}

void LogicPlayerLayout::rounding_data() {
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("height");
    QTest::addColumn<double>("step");        // slot 2's left minus slot 1's
    QTest::addColumn<double>("secondLeft");  // slot 5
    QTest::addColumn<double>("secondTop");
    QTest::newRow("worked example") << 1335.0 << 810.0 << 1435.0 << 5168.0 << 2510.0;
    QTest::newRow("half a button ends in .5, down to even")
        << 1333.0 << 810.0 << 1433.0 << 5166.0 << 2510.0;
    QTest::newRow("width with a half, down to even")
        << 1334.5 << 810.0 << 1434.0 << 5167.0 << 2510.0;
    QTest::newRow("width with a half, up to even") << 1335.5 << 810.0 << 1436.0 << 5168.0 << 2510.0;
    QTest::newRow("height with a half, up to even")
        << 1335.0 << 809.5 << 1435.0 << 5168.0 << 2510.0;
    QTest::newRow("height with a half, down to even")
        << 1335.0 << 810.5 << 1435.0 << 5168.0 << 2510.0;
    QTest::newRow("height past the half") << 1335.0 << 810.6 << 1435.0 << 5168.0 << 2511.0;
}

void LogicPlayerLayout::rounding() {
    QFETCH(double, width);
    QFETCH(double, height);
    QFETCH(double, step);
    QFETCH(double, secondLeft);
    QFETCH(double, secondTop);
    PlayerLayoutInput in = workedExample();
    in.buttonWidth = width;
    in.buttonHeight = height;
    const PlayerLayout layout = vellaro::layOutPlayer(in);
    QCOMPARE(layout.slots[2].left - layout.slots[1].left, step);
    QCOMPARE(layout.slots[4].left, 4500 + 3 * step);
    QCOMPARE(layout.slots[5], (TwipPoint{secondLeft, secondTop}));
    QCOMPARE(layout.slots[7].left, secondLeft + 2 * step);
}

void LogicPlayerLayout::oddSkinWidthKeepsTheHalf() {
    PlayerLayoutInput in = workedExample();
    in.skinWidth = 15015;
    in.exitHeight = 900;  // the labels go under the Exit picture's own height
    const PlayerLayout layout = vellaro::layOutPlayer(in);
    QCOMPARE(layout.movieArea.left, 2614.0);
    QCOMPARE(layout.labPlaying, (TwipRect{4507.5, 3610, 6000, 345}));
    QCOMPARE(layout.labNextPlaying, (TwipRect{4507.5, 3965, 6000, 345}));
}

void LogicPlayerLayout::layoutIsRepeatable() {
    PlayerLayoutInput in = workedExample(shownButtons({1, 3}));
    const PlayerLayout first = layOutPlayer(in);
    in.previous = first.buttons;
    const PlayerLayout second = layOutPlayer(in);
    QCOMPARE(second.buttons, first.buttons);
    QCOMPARE(second.twins, first.twins);
    QCOMPARE(second.labPlaying, first.labPlaying);
}

void LogicPlayerLayout::movieShift() {
    QCOMPARE(kMovieShift, 1501);
    const PlayerLayout layout = layOutPlayer(workedExample());
    const ButtonPositions buttons = shiftedForMovie(layout.buttons);
    const ButtonPositions twins = shiftedForMovie(layout.twins);
    for (int code = 1; code <= 7; ++code) {
        const double top = code <= 4 ? -1 : 1009;
        QCOMPARE(buttons[code], (TwipPoint{kSlot[code].left, top}));
        QCOMPARE(twins[code], buttons[code]);
    }
    // The buttons end above the movie area.
    QVERIFY(buttons[kButtonExit].top + 810 < layout.movieArea.top);
}

// The volume pair right of the rows, Raise over Lower, whichever buttons are enabled; over a
// movie it goes up with the rest, above the movie area.
void LogicPlayerLayout::volumeColumn() {
    for (const ControlButtons& shown : {kAllButtonsShown, shownButtons({})}) {
        const PlayerLayout layout = layOutPlayer(workedExample(shown));
        QCOMPARE(layout.buttons[kButtonRaiseVolume], (TwipPoint{10240, 1500}));
        QCOMPARE(layout.buttons[kButtonLowerVolume], (TwipPoint{10240, 2510}));
        QCOMPARE(layout.twins[kButtonLowerVolume], layout.buttons[kButtonLowerVolume]);
    }
    const PlayerLayout layout = layOutPlayer(workedExample());
    // Clear of the first row's last button (Previous ends at 10140) and of Exit (9373).
    QVERIFY(layout.buttons[kButtonPrevious].left + 1335 < 10240);
    const ButtonPositions moved = shiftedForMovie(layout.buttons);
    QCOMPARE(moved[kButtonLowerVolume], (TwipPoint{10240, 1009}));
    QVERIFY(moved[kButtonLowerVolume].top + 810 < layout.movieArea.top);
}

void LogicPlayerLayout::touchTargets_data() {
    QTest::addColumn<QSizeF>("millimetres");  // the screen's physical size; empty if unknown
    QTest::addColumn<QSize>("pixels");        // its device pixels
    QTest::addColumn<int>("factor");          // its scale factor
    QTest::addColumn<bool>("reaches");        // whether 15 mm fit in the skin's display
    const QSizeF tenInch(221.4, 124.5), twentyFourInch(531.4, 298.9);
    QTest::newRow("10-inch 1920x1080@1") << tenInch << QSize(1920, 1080) << 1 << true;
    QTest::newRow("10-inch 1920x1080@2") << tenInch << QSize(1920, 1080) << 2 << true;
    QTest::newRow("unknown 1920x1080@1, taken as 10-inch")
        << QSizeF() << QSize(1920, 1080) << 1 << true;
    QTest::newRow("24-inch 1920x1080@1, big enough already")
        << twentyFourInch << QSize(1920, 1080) << 1 << true;
    QTest::newRow("10-inch 1280x800@1") << QSizeF(216.5, 135.3) << QSize(1280, 800) << 1 << true;
    QTest::newRow("7-inch 1024x600@1, as large as fits")
        << QSizeF(154.2, 90.4) << QSize(1024, 600) << 1 << false;
}

void LogicPlayerLayout::touchTargets() {
    QFETCH(QSizeF, millimetres);
    QFETCH(QSize, pixels);
    QFETCH(int, factor);
    QFETCH(bool, reaches);
    const QSizeF logical = QSizeF(pixels) / factor;
    const double scale = scaleToFit(logical);
    const double growth = touchGrowth(millimetres, logical, scale);
    const double millimetresPerPixel = millimetres.isEmpty()
                                           ? 254.0 / std::hypot(logical.width(), logical.height())
                                           : millimetres.width() / logical.width();
    const double height = 810 * growth / kTwipsPerPixel * scale * millimetresPerPixel;
    QVERIFY2(reaches ? height >= kMinTouchMillimetres - 1e-9 : growth == largestButtonGrowth(),
             qPrintable(QStringLiteral("growth %1: %2 mm").arg(growth).arg(height)));
    QVERIFY(growth >= 1);

    // The grown buttons, the volume column, their labels and the song picture stay inside the
    // skin's display, and clear of each other; only the largest growth leaves the column's
    // strip narrower than a button, which then reaches into the skin's frame.
    PlayerLayoutInput in = workedExample();
    in.buttonWidth = 1335 * growth;
    in.buttonHeight = in.exitHeight = 810 * growth;
    in.growth = growth;
    const PlayerLayout layout = vellaro::layOutPlayer(in);
    const QRectF display(kSkinDisplay.left, kSkinDisplay.top, kSkinDisplay.width,
                         kSkinDisplay.height);
    const auto rect = [](const TwipRect& r) { return QRectF(r.left, r.top, r.width, r.height); };
    const QRectF skin(0, 0, in.skinWidth, kSkinHeight);
    for (int code = 1; code <= kLastButtonCode; ++code) {
        const QRectF button(layout.buttons[code].left, layout.buttons[code].top, in.buttonWidth,
                            in.buttonHeight);
        QVERIFY2((code <= kButtonCount || reaches ? display : skin).contains(button),
                 qPrintable(QString::number(code)));
        for (int other = code + 1; other <= kLastButtonCode; ++other)
            QVERIFY(!button.intersects(QRectF(layout.buttons[other].left, layout.buttons[other].top,
                                              in.buttonWidth, in.buttonHeight)));
        for (const TwipRect& below : {layout.labPlaying, layout.labTime, layout.picSong})
            QVERIFY2(!button.intersects(rect(below)), qPrintable(QString::number(code)));
    }
    QVERIFY(layout.labNextPlaying.top + layout.labNextPlaying.height <= layout.picSong.top);
    QVERIFY(display.contains(rect(layout.picSong)));
}

QTEST_GUILESS_MAIN(LogicPlayerLayout)
#include "logic_player_layout.moc"
