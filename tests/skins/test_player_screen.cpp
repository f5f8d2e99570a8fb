// The player frame on real widgets: pictures read from the app directory, the song and movie
// arrangements to the twip, the stacking of the twins, which buttons show, and mouse routing.
#include <malloc.h>
#include <QAccessible>
#include <QFile>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QtTest>

#include "Input.h"
#include "PlayerPictures.h"
#include "ShownButtons.h"
#include "TestRig.h"
#include "WorkedExample.h"
#include "access/ExitConfirmationPanel.h"
#include "app/Vellaro.h"
#include "base/Twips.h"
#include "media/MediaPlayerControl.h"
#include "skins/BarAnimation.h"
#include "skins/PictureFiles.h"
#include "skins/PlayerScreen.h"

using namespace vellaro;
using namespace vellaro::test;

#ifdef __SANITIZE_ADDRESS__
// The address sanitizer's own count of the bytes its allocator holds.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

TwipPoint placeOf(const TwipPlacement* w) {
    return {w->twipLeft(), w->twipTop()};
}

// A whole window on fakes with the shipped-size pictures in its app directory.
struct Player {
    explicit Player(ControlButtons controlBut = kAllButtonsShown, qint16 accessMode = 1) {
        writePlayerPictures(rig.appDir);
        w = rig.makeWindow();
        w->options().ControlBut = controlBut;
        w->options().AccessMode = accessMode;
        w->options().Skin = 1;
    }
    PlayerScreen& p() { return w->player(); }
    QString file(const QString& name) const { return rig.appDir + '/' + name; }
    // The frame as the player set-up shows it: filling the window, the skin centred.
    void showOnScreen() {
        w->showAndActivate();
        p().moveInTwips(0, 0);
        p().resizeInTwips(pixelsToTwips(w->width()), pixelsToTwips(w->height()));
        p().show();
        p().parts().PicSkin->moveInTwips(
            centredOffset(p().twipWidth(), p().parts().PicSkin->twipWidth()),
            centredOffset(p().twipHeight(), p().parts().PicSkin->twipHeight()));
        p().parts().PicSkin->show();
    }

    TestRig rig;
    std::unique_ptr<Vellaro> w;
};

// Gathers the regions of the paint events that reach a widget.
struct PaintRegions : QObject {
    QRegion region;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint)
            region += static_cast<QPaintEvent*>(e)->region();
        return false;
    }
};

// Counts the mouse presses that reach a widget as its own.
struct PressCounter : QObject {
    int presses = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::MouseButtonPress)
            ++presses;
        return false;
    }
};

}  // namespace

class PlayerScreenTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void workedExampleToTheTwip() {
        Player pl;
        PlayerScreen& p = pl.p();
        const int yields = pl.rig.events.yields;
        p.loadButtonPictures();
        // One yield in raiseButtons, one more at the end.
        QCOMPARE(pl.rig.events.yields - yields, 2);

        QCOMPARE(p.parts().PicSkin->twipGeometry(), (TwipRect{0, 0, 15030, 9600}));
        for (qint16 code = 1; code <= kButtonCount; ++code) {
            QCOMPARE(placeOf(p.normalPicture(code)), kSlot[code]);
            QCOMPARE(placeOf(p.twinPicture(code)), kSlot[code]);
            QCOMPARE(p.twinPicture(code)->twipGeometry(), p.normalPicture(code)->twipGeometry());
        }
        QCOMPARE(p.parts().LabPlaying->twipGeometry(), (TwipRect{4515, 3520, 6000, 345}));
        QCOMPARE(p.parts().LabNextPlaying->twipGeometry(), (TwipRect{4515, 3875, 6000, 345}));
        QVERIFY(!p.parts().LabPlaying->isHidden() && !p.parts().LabNextPlaying->isHidden());
        QCOMPARE(p.parts().PicSong->twipGeometry(), (TwipRect{4500, 4900, 6100, 4200}));
        QCOMPARE(
            (TwipRect{p.parts().MediaControl->twipLeft(), p.parts().MediaControl->twipTop(),
                      p.parts().MediaControl->twipWidth(), p.parts().MediaControl->twipHeight()}),
            (TwipRect{2621.5, 2000, 9787, 7335}));
        QVERIFY(!p.parts().MediaControl->autoSize());

        // The pixels come from the twips through the one conversion: 5168 twips is pixel 345.
        QCOMPARE(p.parts().PicButPlaylist->geometry(), QRect(345, 167, 89, 54));
        const auto pixelsFollowTwips = [](const QWidget* w, const TwipPlacement* c) {
            const TwipRect& t = c->twipGeometry();
            return w->geometry() == twipsRect(t.left, t.top, t.width, t.height);
        };
        QVERIFY(pixelsFollowTwips(p.parts().PicSkin, p.parts().PicSkin));
        QVERIFY(pixelsFollowTwips(p.parts().PicSong, p.parts().PicSong));
        QVERIFY(pixelsFollowTwips(p.parts().LabNextPlaying, p.parts().LabNextPlaying));
        QVERIFY(pixelsFollowTwips(p.parts().PicButQuitOn, p.parts().PicButQuitOn));
    }

    void packing_data() {
        QTest::addColumn<ControlButtons>("controlBut");
        QTest::addColumn<QList<int>>("codes");  // the buttons placed, in slot order
        QTest::newRow("none enabled") << shownButtons({}) << QList<int>{7};
        QTest::newRow("only Change Skin") << shownButtons({6}) << QList<int>{6, 7};
        QTest::newRow("Pause disabled")
            << shownButtons({1, 2, 3, 4, 6}) << QList<int>{2, 3, 4, 5, 6, 7};
        QTest::newRow("four enabled") << shownButtons({5, 1, 2, 3}) << QList<int>{1, 2, 3, 4, 7};
    }
    void packing() {
        QFETCH(ControlButtons, controlBut);
        QFETCH(QList<int>, codes);
        Player pl(controlBut);
        PlayerScreen& p = pl.p();
        p.loadButtonPictures();
        for (int slot = 1; slot <= codes.size(); ++slot) {
            const auto code = static_cast<qint16>(codes[slot - 1]);
            QCOMPARE(placeOf(p.normalPicture(code)), kSlot[slot]);
            QCOMPARE(placeOf(p.twinPicture(code)), kSlot[slot]);
        }
        // The labels go under Exit, wherever it went.
        QCOMPARE(p.parts().LabPlaying->twipTop(), kSlot[codes.size()].top + 810 + 200);
        QCOMPARE(p.parts().LabNextPlaying->twipTop(), p.parts().LabPlaying->twipTop() + 345 + 10);
    }

    void disabledButtonKeepsItsPlaceAndItsTwinJoinsIt() {
        Player pl;
        PlayerScreen& p = pl.p();
        p.loadButtonPictures();
        p.parts().PicButSkipOn->moveInTwips(-500, 9000);
        pl.w->options().ControlBut = shownButtons({2, 3, 4, 5, 6});  // Skip off
        p.layOutPlayer();
        QCOMPARE(placeOf(p.parts().PicButSkip), kSlot[2]);
        QCOMPARE(placeOf(p.parts().PicButSkipOn), kSlot[2]);
        QCOMPARE(placeOf(p.parts().PicButReplay), kSlot[2]);
        QCOMPARE(placeOf(p.parts().PicButQuit), kSlot[6]);
    }

    void movieArrangementAndBack() {
        Player pl;
        PlayerScreen& p = pl.p();
        p.loadButtonPictures();
        p.highlightButton(kButtonSkip);
        p.parts().PicButReplay->hide();
        const int yields = pl.rig.events.yields;
        p.layOutMovie();
        QCOMPARE(pl.rig.events.yields - yields, 2);

        QVERIFY(!p.parts().PicSkin->hasPicture());
        QCOMPARE(p.parts().PicSkin->twipGeometry(), (TwipRect{0, 0, 15030, 9600}));
        for (qint16 code = 1; code <= kButtonCount; ++code) {
            const TwipPoint moved{kSlot[code].left, code <= 4 ? -1.0 : 1009.0};
            QCOMPARE(placeOf(p.normalPicture(code)), moved);
            QCOMPARE(placeOf(p.twinPicture(code)), moved);
        }
        // Each picture is as visible as before: the highlighted twin still shows, the hidden
        // Replay picture stays hidden.
        QVERIFY(!p.parts().PicButSkipOn->isHidden());
        QVERIFY(!p.parts().PicButSkip->isHidden());
        QVERIFY(p.parts().PicButReplay->isHidden());
        QVERIFY(p.parts().PicButPauseOn->isHidden());
        QVERIFY(p.parts().LabPlaying->isHidden() && p.parts().LabNextPlaying->isHidden());
        QCOMPARE(p.parts().MediaControl->twipTop(), 2000.0);

        p.layOutPlayer();
        QVERIFY(p.parts().PicSkin->hasPicture());
        QVERIFY(!p.parts().LabPlaying->isHidden() && !p.parts().LabNextPlaying->isHidden());
        for (qint16 code = 1; code <= kButtonCount; ++code)
            QCOMPARE(placeOf(p.twinPicture(code)), kSlot[code]);
        QCOMPARE(p.parts().LabPlaying->twipTop(), 3520.0);
    }

    // The engine's rows may be padded and the next file's frames may differ in size or
    // stride: the picture is always the last frame's, none of the padding or older frames.
    // Each frame's buffer is the engine's, kept only until the next one or the unload.
    void moviePictureIsTheLastFrame() {
        Player pl;
        VideoOutput& output = *pl.rig.media.output();
        struct Shape {
            int width, height, stride;
        };
        const Shape shapes[] = {{3, 2, 16}, {3, 2, 12}, {5, 4, 24}};
        std::weak_ptr<const uchar> previous;
        for (int n = 0; n < 3; ++n) {
            const Shape& s = shapes[n];
            auto rows = std::make_shared<QByteArray>(s.stride * s.height, char(0x55));
            for (int y = 0; y < s.height; ++y)
                for (int x = 0; x < s.width; ++x) {
                    char* bgrx = rows->data() + y * s.stride + 4 * x;
                    bgrx[0] = char(x);
                    bgrx[1] = char(y);
                    bgrx[2] = char(100 + n);
                    bgrx[3] = 0;
                }
            std::shared_ptr<const uchar> pixels(rows,
                                                reinterpret_cast<const uchar*>(rows->constData()));
            output.showFrame({pixels, s.width, s.height, s.stride});
            QVERIFY(previous.expired());
            previous = pixels;
            pixels.reset();
            rows.reset();
            const QImage& shown = pl.p().parts().MediaControl->currentFrame();
            QCOMPARE(shown.size(), QSize(s.width, s.height));
            for (int y = 0; y < s.height; ++y)
                for (int x = 0; x < s.width; ++x)
                    QCOMPARE(QColor(shown.pixel(x, y)), QColor(100 + n, y, x));
        }
        QVERIFY(!previous.expired());
        pl.p().parts().MediaControl->setFileName(QString());
        QVERIFY(previous.expired());
        QVERIFY(pl.p().parts().MediaControl->currentFrame().isNull());
    }

    // Each frame is drawn at the largest size of its shape that fits the movie area, centred,
    // the rest black: in the skin and over the whole screen, and again after a resize. A frame
    // after one of the same size repaints only the picture, not the margins.
    void movieFramesFitTheirArea_data() {
        QTest::addColumn<bool>("fillScreen");
        QTest::addColumn<QSize>("frame");
        for (const bool fill : {false, true}) {
            const char* where = fill ? "full screen" : "skin";
            QTest::addRow("%s, 4:3", where) << fill << QSize(320, 240);
            QTest::addRow("%s, wide", where) << fill << QSize(64, 18);
            QTest::addRow("%s, tall", where) << fill << QSize(20, 60);
        }
    }
    void movieFramesFitTheirArea() {
        QFETCH(bool, fillScreen);
        QFETCH(QSize, frame);
        Player pl;
        pl.showOnScreen();
        PlayerScreen& p = pl.p();
        p.setMovieFillsScreen(fillScreen);
        p.loadButtonPictures();
        p.highlightButton(kButtonSkip);
        p.layOutMovie();
        MediaPlayerControl& movie = *p.parts().MediaControl;
        movie.show();
        QVERIFY(QTest::qWaitForWindowExposed(pl.w.get()));
        VideoOutput& output = *pl.rig.media.output();
        const auto show = [&](QRgb colour) {
            auto rows = std::make_shared<QImage>(frame, QImage::Format_RGB32);
            rows->fill(colour);
            output.showFrame({std::shared_ptr<const uchar>(rows, rows->constBits()), frame.width(),
                              frame.height(), int(rows->bytesPerLine())});
            QCoreApplication::processEvents();
        };
        const auto placedNow = [&] {
            const QSize area = movie.size();
            const double scale = std::min(double(area.width()) / frame.width(),
                                          double(area.height()) / frame.height());
            const QSize fitted(qRound(frame.width() * scale), qRound(frame.height() * scale));
            return QRect(
                QPoint((area.width() - fitted.width()) / 2, (area.height() - fitted.height()) / 2),
                fitted);
        };
        const auto expectPlaced = [&](QRgb colour) {
            const QRect placed = placedNow();
            const QImage shown = movie.grab().toImage();
            // Inside and outside each edge, a pixel in from the corner of the placed picture.
            for (const QPoint at :
                 {placed.topLeft() + QPoint(1, 1), placed.bottomRight() - QPoint(1, 1)})
                QCOMPARE(shown.pixel(at), colour);
            for (const QPoint at :
                 {placed.topLeft() - QPoint(1, 1), placed.bottomRight() + QPoint(1, 1)})
                if (shown.rect().contains(at))
                    QCOMPARE(shown.pixel(at), qRgb(0, 0, 0));
        };
        if (fillScreen)
            QCOMPARE(movie.geometry(), p.rect());
        show(qRgb(200, 40, 40));
        expectPlaced(qRgb(200, 40, 40));
        if (fillScreen) {
            // Round the buttons on top, which stay whole.
            const QImage screen = p.grab().toImage();
            QCOMPARE(screen.pixel(movie.mapTo(&p, placedNow().center())), qRgb(200, 40, 40));
            int covered = 0;
            for (PictureBox* button : p.buttonPictures()) {
                const QPoint centre = button->mapTo(&p, button->rect().center());
                if (button->isHidden() || !movie.geometry().contains(centre))
                    continue;
                QWidget* top = p.childAt(centre);
                QCOMPARE(screen.pixel(centre),
                         top->grab().toImage().pixel(top->mapFrom(&p, centre)));
                ++covered;
            }
            QVERIFY(covered > 0);
        }

        PaintRegions painted;
        movie.installEventFilter(&painted);
        show(qRgb(40, 200, 40));
        movie.removeEventFilter(&painted);  // before the grab, which paints it all
        QVERIFY(!painted.region.isEmpty());
        QVERIFY(placedNow().adjusted(-1, -1, 1, 1).contains(painted.region.boundingRect()));
        expectPlaced(qRgb(40, 200, 40));

        movie.resize(movie.width() / 2, movie.height());
        QCoreApplication::processEvents();
        show(qRgb(40, 40, 200));
        expectPlaced(qRgb(40, 40, 200));
    }

    void hideAndRestoreKeepEachPicturesVisibility() {
        Player pl;
        PlayerScreen& p = pl.p();
        const auto pictures = p.buttonPictures();
        for (std::size_t i = 0; i < pictures.size(); ++i)
            pictures[i]->setVisible(i % 3 == 0);
        p.hideButtons();
        for (std::size_t i = 0; i < pictures.size(); ++i)
            QVERIFY(pictures[i]->isHidden());
        p.restoreButtons();
        for (std::size_t i = 0; i < pictures.size(); ++i)
            QCOMPARE(pictures[i]->isHidden(), i % 3 != 0);
    }

    void twinsLieAboveEveryNormalPicture() {
        Player pl;
        PlayerScreen& p = pl.p();
        // Something else brought to the front must go back under the buttons.
        p.parts().PicSong->raise();
        p.parts().FramePaused->raise();
        p.raiseButtons();
        QList<QObject*> order = p.parts().PicSkin->children();
        const auto pictures = p.buttonPictures();
        // The button pictures are the topmost children, in raiseButtons order.
        QCOMPARE(order.mid(order.size() - qsizetype(pictures.size())),
                 QList<QObject*>(pictures.begin(), pictures.end()));
    }

    void onlyTheTwinIsSeenOverItsPicture() {
        Player pl;
        pl.showOnScreen();
        PlayerScreen& p = pl.p();
        p.showButtons();
        const QPoint skip = p.parts().PicButSkip->geometry().center();
        const auto seen = [&] { return p.parts().PicSkin->grab().toImage().pixelColor(skip); };
        const QColor normal = seen();
        p.highlightButton(kButtonSkip);
        const QColor twin = seen();
        QVERIFY2(qAbs(twin.value() - normal.value()) > 40, "the twin covers the normal picture");
        QVERIFY(!p.parts().PicButSkip->isHidden());
        p.parts().PicButSkipOn->hide();
        QCOMPARE(seen(), normal);
    }

    void skinFileNames_data() {
        QTest::addColumn<int>("skin");
        QTest::addColumn<QString>("file");
        QTest::newRow("skin 1") << 1 << "vellaro_big1.jpg";
        QTest::newRow("skin 8") << 8 << "vellaro_big8.jpg";
    }
    void skinFileNames() {
        QFETCH(int, skin);
        QFETCH(QString, file);
        Player pl;
        // A picture of another size shows that the box takes the picture's size.
        writePicture(pl.file(file), {1000, 600}, Qt::red);
        pl.w->options().Skin = static_cast<qint16>(skin);
        pl.p().layOutPlayer();
        QCOMPARE(pl.p().parts().PicSkin->pictureFile(), pl.file(file));
        QCOMPARE(pl.p().parts().PicSkin->twipGeometry(), (TwipRect{0, 0, 15000, 9000}));
        QCOMPARE(pl.p().parts().MediaControl->twipLeft(), (15000 - 9787) / 2.0);
    }

    void loadButtonPicturesReadsTheFifteenFilesEachTime() {
        Player pl;
        PlayerScreen& p = pl.p();
        p.loadButtonPictures();
        for (qint16 code = 1; code <= kButtonCount; ++code) {
            QCOMPARE(p.normalPicture(code)->pictureFile(), pl.file(buttonPictureFile(code)));
            QCOMPARE(p.twinPicture(code)->pictureFile(), pl.file(buttonTwinPictureFile(code)));
            QVERIFY(p.twinPicture(code)->hasPicture());
        }
        QCOMPARE(p.parts().PicPlayFromPause->pictureFile(), pl.file("metro_play_button.jpg"));
        QCOMPARE(p.parts().PicPlayFromPause->twipGeometry().width, 1335.0);

        // A changed file is seen at the next load: the cells follow the new Pause picture.
        writePicture(pl.file("metro_pause_button.jpg"), {100, 60}, Qt::white);
        p.loadButtonPictures();
        QCOMPARE(p.parts().PicButPause->twipGeometry(), (TwipRect{4500, 1500, 1500, 900}));
        QCOMPARE(p.parts().PicButSkip->twipLeft(), 4500.0 + 1600);
        QCOMPARE(p.parts().PicButPlaylist->twipTop(), 1500.0 + 900 + 200);
    }

    // The pixels wait for the box's first paint (or preparePicture), and they are those of the
    // bytes read at the load: a file changed in between shows only at the next load.
    void aPictureShowsTheBytesReadAtItsLoad_data() {
        QTest::addColumn<bool>("prepared");
        QTest::newRow("decoded at the paint") << false;
        QTest::newRow("prepared before") << true;
    }
    void aPictureShowsTheBytesReadAtItsLoad() {
        QFETCH(bool, prepared);
        Player pl;
        PictureBox& skin = *pl.p().parts().PicSkin;
        const QString path = pl.file("vellaro_big1.jpg");
        writePicture(path, {200, 100}, Qt::red);
        skin.loadPicture(path);
        writePicture(path, {100, 50}, Qt::blue);
        if (prepared)
            skin.preparePicture();
        QCOMPARE(skin.twipGeometry(), (TwipRect{0, 0, 3000, 1500}));
        QVERIFY(skin.hasPicture());
        const QColor seen = skin.grab().toImage().pixelColor(100, 50);
        QVERIFY2(seen.red() > 200 && seen.blue() < 60, qPrintable(seen.name()));
        skin.loadPicture(path);
        QCOMPARE(skin.twipGeometry(), (TwipRect{0, 0, 1500, 750}));
        QVERIFY(skin.grab().toImage().pixelColor(50, 25).blue() > 200);
    }

    // A header that reads over pixels that do not: the box takes the header's size and stays
    // empty once it tries to show them.
    void brokenPixelsUnderAGoodHeaderLeaveTheBoxEmpty() {
        Player pl;
        PictureBox& skin = *pl.p().parts().PicSkin;
        const QString path = pl.file("vellaro_big1.png");
        writePicture(path, {200, 100}, Qt::red);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QByteArray bytes = file.readAll();
        // Every byte of the picture data is spoilt; the chunks before it stay as they were.
        const qsizetype data = bytes.indexOf("IDAT");
        QVERIFY(data > 0);
        for (qsizetype i = data + 4; i < bytes.size() - 12; ++i)
            bytes[i] = char(0x5A);
        QVERIFY(file.seek(0) && file.write(bytes) == bytes.size());
        file.close();
        skin.loadPicture(path);
        QCOMPARE(skin.twipGeometry(), (TwipRect{0, 0, 3000, 1500}));
        const QImage shown = skin.grab().toImage();
        QVERIFY(!skin.hasPicture());
        QCOMPARE(shown.pixelColor(100, 50), QColor(Qt::black));
    }

    // The movie arrangement clears the skin and the next song's layout loads the same file again.
    void theSkinComesBackAfterAnEmptyPathAndFollowsItsFile() {
        Player pl;
        PictureBox& skin = *pl.p().parts().PicSkin;
        skin.loadPicture(pl.file("vellaro_big1.jpg"));
        const TwipRect loaded = skin.twipGeometry();
        skin.loadPicture(QString());
        QVERIFY(!skin.hasPicture());
        skin.loadPicture(pl.file("vellaro_big1.jpg"));
        QVERIFY(skin.hasPicture());
        QCOMPARE(skin.twipGeometry(), loaded);
        writePicture(pl.file("vellaro_big1.jpg"), {200, 100}, Qt::white);
        skin.loadPicture(pl.file("vellaro_big1.jpg"));
        QCOMPARE(skin.twipGeometry().width, 3000.0);
    }

    // A movie plays with the skin's picture removed: neither the decoded skin nor its copy at
    // the shown size may stay held (megabytes each) until the next song.
    void anEmptyPathLetsTheDecodedPictureGo() {
        Player pl;
        PictureBox& skin = *pl.p().parts().PicSkin;
        const QString file = pl.file("vellaro_big1.jpg");
        writePicture(file, {1600, 1200}, Qt::white);  // 7.3 MiB decoded
        const auto heapKiB = [] {
#ifdef __SANITIZE_ADDRESS__
            // The sanitizer's allocator keeps its own count; malloc's figures read 0 there.
            return static_cast<long>(__sanitizer_get_current_allocated_bytes() / 1024);
#else
            const struct mallinfo2 heap = mallinfo2();
            return static_cast<long>((heap.uordblks + heap.hblkhd) / 1024);
#endif
        };
        const long before = heapKiB();
        skin.loadPicture(file);
        skin.resize(800, 600);
        skin.grab();  // drawn at that size too
        QVERIFY2(heapKiB() - before > 9000, qPrintable(QString::number(heapKiB() - before)));
        skin.loadPicture(QString());
        QVERIFY2(heapKiB() - before < 1000, qPrintable(QString::number(heapKiB() - before)));
    }

    void missingPicturesLeaveEmptyBoxesOfTheirSize() {
        Player pl;
        PlayerScreen& p = pl.p();
        p.loadButtonPictures();
        QFile::remove(pl.file("metro_skip_button.jpg"));
        QFile::remove(pl.file("vellaro_big1.jpg"));
        QFile(pl.file("metro_exit_button_active.jpg")).open(QIODevice::WriteOnly);  // no picture
        p.loadButtonPictures();
        QVERIFY(!p.parts().PicButSkip->hasPicture());
        QVERIFY(!p.parts().PicButQuitOn->hasPicture());
        QVERIFY(!p.parts().PicSkin->hasPicture());
        QCOMPARE(p.parts().PicSkin->twipGeometry(), (TwipRect{0, 0, 15030, 9600}));
        QCOMPARE(p.parts().PicButSkip->twipGeometry(), (TwipRect{5935, 1500, 1335, 810}));
        QCOMPARE(p.parts().PicButQuitOn->twipGeometry(), (TwipRect{8038, 2510, 1335, 810}));
    }

    void noPictureFilesAtAllGiveTheWorkedExample() {
        TestRig rig;
        for (const QString& f : QDir(rig.appDir).entryList({"*.jpg"}))
            QFile::remove(rig.appDir + '/' + f);
        auto w = rig.makeWindow();
        w->options().ControlBut = kAllButtonsShown;
        w->player().loadButtonPictures();
        for (qint16 code = 1; code <= kButtonCount; ++code)
            QCOMPARE(placeOf(w->player().twinPicture(code)), kSlot[code]);
    }

    void showButtons_data() {
        QTest::addColumn<int>("accessMode");
        QTest::addColumn<ControlButtons>("controlBut");
        QTest::addColumn<QList<int>>("shown");
        for (int mode = 1; mode <= 3; ++mode)
            QTest::addRow("mode %d, all", mode)
                << mode << kAllButtonsShown << QList<int>{1, 2, 3, 4, 5, 6, 7};
        QTest::newRow("mode 4 drops Pause and Change Playlist")
            << 4 << kAllButtonsShown << QList<int>{2, 3, 4, 6, 7};
        QTest::newRow("mode 5 drops Pause and Change Playlist")
            << 5 << kAllButtonsShown << QList<int>{2, 3, 4, 6, 7};
        QTest::newRow("mode 1, only Replay") << 1 << shownButtons({2}) << QList<int>{3, 7};
        QTest::newRow("mode 2, none") << 2 << shownButtons({}) << QList<int>{7};
    }
    void showButtons() {
        QFETCH(int, accessMode);
        QFETCH(ControlButtons, controlBut);
        QFETCH(QList<int>, shown);
        Player pl(controlBut, static_cast<qint16>(accessMode));
        PlayerScreen& p = pl.p();
        for (PictureBox* picture : p.buttonPictures())
            picture->show();
        p.parts().LabPlaying->hide();
        p.showButtons();
        for (qint16 code = 1; code <= kButtonCount; ++code) {
            QCOMPARE(!p.normalPicture(code)->isHidden(), shown.contains(code));
            QVERIFY(p.twinPicture(code)->isHidden());
        }
        QVERIFY(!p.parts().LabPlaying->isHidden() && !p.parts().LabNextPlaying->isHidden());
        // The in-memory entries only; the layout then packs without them.
        const bool direct = accessMode >= 4;
        QCOMPARE(pl.w->options().ControlBut[4], qint16(direct ? 0 : controlBut[4]));
        QCOMPARE(pl.w->options().ControlBut[5], qint16(direct ? 0 : controlBut[5]));
    }

    void highlightButton_data() {
        QTest::addColumn<int>("code");
        for (int code = 1; code <= kButtonCount; ++code)
            QTest::addRow("code %d", code) << code;
    }
    void highlightButton() {
        QFETCH(int, code);
        Player pl;
        PlayerScreen& p = pl.p();
        p.highlightButton(kButtonPause);
        p.highlightButton(static_cast<qint16>(code));
        for (qint16 c = 1; c <= kButtonCount; ++c) {
            QVERIFY(!p.normalPicture(c)->isHidden());
            QCOMPARE(!p.twinPicture(c)->isHidden(), c == code);
        }
    }

    void picturesReportClicksMovesAndFocus() {
        Player pl;
        pl.showOnScreen();
        PlayerScreen& p = pl.p();
        p.highlightButton(kButtonChangeSkin);
        QList<std::tuple<QString, int, bool>> seen;
        connect(&p, &PlayerScreen::buttonClicked, this, [&](int code, bool twin) {
            seen.append({"click", code, twin});
        });
        connect(&p, &PlayerScreen::buttonHovered, this, [&](int code, bool twin) {
            seen.append({"move", code, twin});
        });
        connect(&p, &PlayerScreen::buttonFocused, this, [&](int code, bool twin) {
            seen.append({"focus", code, twin});
        });
        int resumes = 0;
        connect(&p, &PlayerScreen::resumeClicked, this, [&] { ++resumes; });

        mouseDown(p.parts().PicButChangeSkinOn);
        mouseUp(p.parts().PicButChangeSkinOn);
        mouseDown(p.parts().PicButQuit, Qt::RightButton);  // not a click
        mouseUp(p.parts().PicButQuit, Qt::RightButton);
        QTest::mouseMove(p.parts().PicButQuit);
        p.parts().PicButQuit->setFocus();
        p.parts().FramePaused->show();
        mouseDown(p.parts().PicPlayFromPause);
        mouseUp(p.parts().PicPlayFromPause);

        QVERIFY(seen.contains(std::tuple<QString, int, bool>{"click", 6, true}));
        QVERIFY(seen.contains(std::tuple<QString, int, bool>{"move", 7, false}));
        QVERIFY(seen.contains(std::tuple<QString, int, bool>{"focus", 7, false}));
        QVERIFY(!seen.contains(std::tuple<QString, int, bool>{"click", 7, false}));
        QCOMPARE(resumes, 1);

        // The pointer on the skin takes the focus off the button.
        QTest::mouseMove(p.parts().PicSkin, QPoint(20, 600));
        QCOMPARE(QApplication::focusWidget(), p.parts().PicSkin);
    }

    // A screen reader finds each picture button by the carer's word and can press it; the exit
    // question, answered by switches only, names its choice but offers no press.
    void picturesCarryAccessibleNamesAndRoles() {
        Player pl;
        Options& options = pl.w->options();
        for (qint16 code = 1; code <= kButtonCount; ++code)
            options.LangText[buttonInfo(code).word] = QStringLiteral("Word %1").arg(code);
        options.LangText[buttonInfo(kButtonReplay).word] = QStringLiteral("  ");
        options.LangText[kResumeWord] = QStringLiteral("Go on");
        PlayerScreen& p = pl.p();
        p.showButtons();
        QList<std::pair<int, bool>> clicks;
        connect(&p, &PlayerScreen::buttonClicked, this, [&](int code, bool twin) {
            clicks.append({code, twin});
        });

        for (qint16 code = 1; code <= kButtonCount; ++code) {
            // A blank word names the button by its default.
            const QString expected = code == kButtonReplay ? defaultWords()[buttonInfo(code).word]
                                                           : QStringLiteral("Word %1").arg(code);
            for (bool twin : {false, true}) {
                PictureBox* picture = twin ? p.twinPicture(code) : p.normalPicture(code);
                QAccessibleInterface* a = QAccessible::queryAccessibleInterface(picture);
                QVERIFY(a);
                QCOMPARE(a->role(), QAccessible::Button);
                QCOMPARE(a->text(QAccessible::Name), expected);
                QVERIFY(a->actionInterface());
                QVERIFY(a->actionInterface()->actionNames().contains(
                    QAccessibleActionInterface::pressAction()));
                clicks.clear();
                a->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
                QCOMPARE(clicks, (QList<std::pair<int, bool>>{{code, twin}}));
            }
        }
        QCOMPARE(options.LangText[buttonInfo(kButtonReplay).word], QStringLiteral("  "));

        p.showPauseBanner();
        QAccessibleInterface* resume =
            QAccessible::queryAccessibleInterface(p.parts().PicPlayFromPause);
        QCOMPARE(resume->role(), QAccessible::Button);
        QCOMPARE(resume->text(QAccessible::Name), QStringLiteral("Go on"));
        int resumes = 0;
        connect(&p, &PlayerScreen::resumeClicked, this, [&] { ++resumes; });
        resume->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(resumes, 1);

        QAccessibleInterface* skin = QAccessible::queryAccessibleInterface(p.parts().PicSkin);
        QCOMPARE(skin->role(), QAccessible::Graphic);
        QVERIFY(!skin->text(QAccessible::Name).isEmpty());

        ExitConfirmationPanel& q = *pl.w->FrameQuitYesNo;
        for (auto [picture, name] : {std::pair{q.PicNoOnYesOff, "No"}, {q.PicNoOffYesOn, "Yes"}}) {
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(picture);
            QCOMPARE(a->role(), QAccessible::Button);
            QCOMPARE(a->text(QAccessible::Name), QString::fromLatin1(name));
            QVERIFY(!a->actionInterface()->actionNames().contains(
                QAccessibleActionInterface::pressAction()));
        }
    }

    void pressesStayWithTheControlTheyLandOn() {
        Player pl;
        pl.showOnScreen();
        PlayerScreen& p = pl.p();
        p.showButtons();
        p.parts().FramePaused->show();
        p.parts().MediaControl->show();
        PressCounter onSkin, onFrame;
        p.parts().PicSkin->installEventFilter(&onSkin);
        p.installEventFilter(&onFrame);
        for (QWidget* target : std::initializer_list<QWidget*>{
                 p.parts().PicButPause, p.parts().PicButQuitOn, p.parts().FramePaused,
                 p.parts().PicPlayFromPause, p.parts().MediaControl, p.parts().LabPlaying,
                 p.parts().PicSong, p.parts().LabelKeys}) {
            mouseDown(target);
            mouseUp(target);
        }
        QCOMPARE(onSkin.presses, 0);
        QCOMPARE(onFrame.presses, 0);
        QCOMPARE(p.surfaceWidgets(),
                 (QList<QWidget*>{&p, p.parts().PicSkin, p.parts().PicSong, p.parts().LabPlaying,
                                  p.parts().LabNextPlaying, p.parts().LabelKeys}));
    }

    void songPicturePaintsTheBars() {
        Player pl;
        pl.showOnScreen();
        PlayerScreen& p = pl.p();
        p.layOutPlayer();
        p.parts().PicSong->show();
        SeededRandom random;
        random.seed(7);
        BarAnimation bars(p.parts().PicSong->twipWidth(), p.parts().PicSong->twipHeight(), random);
        p.parts().PicSong->showBars(bars);
        const QList<BarColumn> columns = bars.columns();
        QCOMPARE(p.parts().PicSong->bars().size(), columns.size());

        const QImage shown = p.parts().PicSong->grab().toImage();
        for (const BarColumn& c : columns) {
            const int x = twipsToPixels((c.left + c.right) / 2);
            const BarColour colour = bars.colour(c.bar);
            QCOMPARE(shown.pixelColor(x, shown.height() - 1),
                     QColor(colour.red, colour.green, colour.blue));
            if (c.top > 30)
                QCOMPARE(shown.pixelColor(x, 0), QColor(Qt::black));
        }
        p.parts().PicSong->clearBars();
        const QImage cleared = p.parts().PicSong->grab().toImage();
        QCOMPARE(cleared.pixelColor(cleared.width() / 2, cleared.height() - 1), QColor(Qt::black));
    }

    // A new frame repaints the strip between each bar's old and new top and nothing else, and
    // what it repaints turns the old frame's pixels into the new frame's.
    void songPictureRepaintsOnlyWhatMoved() {
        Player pl;
        pl.showOnScreen();
        PlayerScreen& p = pl.p();
        p.layOutPlayer();
        SongPicture& song = *p.parts().PicSong;
        song.show();
        QVERIFY(QTest::qWaitForWindowExposed(pl.w.get()));
        SeededRandom random;
        random.seed(7);
        BarAnimation bars(song.twipWidth(), song.twipHeight(), random);
        song.showBars(bars);
        QCoreApplication::processEvents();
        const QImage before = song.grab().toImage();
        const QList<SongPicture::Bar> was = song.bars();

        PaintRegions painted;
        song.installEventFilter(&painted);
        song.showBars(bars);  // the same frame again
        QCoreApplication::processEvents();
        QVERIFY(painted.region.isEmpty());

        bars.advance(40);
        song.showBars(bars);
        QCoreApplication::processEvents();
        const QRegion dirty = painted.region;
        QVERIFY(!dirty.isEmpty());
        const QImage after = song.grab().toImage();
        QImage patched = before;
        // The region's top left lands at the offset given.
        song.render(&patched, dirty.boundingRect().topLeft(), dirty);
        QCOMPARE(patched, after);

        // Down the middle of each column, only the rows between the two tops (and the pixel
        // either side that rounding may touch) were painted.
        const double scale = pixelsPerTwip();
        const QList<SongPicture::Bar> is = song.bars();
        for (qsizetype i = 0; i < is.size(); ++i) {
            const int x = static_cast<int>(is[i].twips.center().x() * scale);
            const double high = std::min(was[i].twips.top(), is[i].twips.top()) * scale;
            const double low = std::max(was[i].twips.top(), is[i].twips.top()) * scale;
            for (int y = 0; y < song.height(); ++y) {
                if (dirty.contains(QPoint(x, y)))
                    QVERIFY2(y >= high - 1 && y <= low + 1,
                             qPrintable(QString("column %1 row %2").arg(i).arg(y)));
            }
        }

        // A bar that goes on the same way repaints no pixel of its last strip: on X11 a pixel
        // painted again before the display server has read it costs a round trip to it.
        painted.region = QRegion();
        bars.advance(40);
        song.showBars(bars);
        QCoreApplication::processEvents();
        const QList<SongPicture::Bar>& next = song.bars();
        for (qsizetype i = 0; i < next.size(); ++i) {
            const double first = is[i].twips.top() - was[i].twips.top();
            const double second = next[i].twips.top() - is[i].twips.top();
            if (first * second <= 0)
                continue;
            const int x = twipsToPixels(next[i].twips.center().x());
            for (int y = 0; y < song.height(); ++y)
                QVERIFY2(!(dirty.contains(QPoint(x, y)) && painted.region.contains(QPoint(x, y))),
                         qPrintable(QString("column %1 row %2 painted twice").arg(i).arg(y)));
        }
    }

    void exitPicturesAreReadFromTheAppDirectory() {
        Player pl;
        ExitConfirmationPanel& q = *pl.w->FrameQuitYesNo;
        QCOMPARE(q.PicNoOnYesOff->pictureFile(), pl.file("aobj_no_on_yes_off.png"));
        QCOMPARE(q.PicNoOffYesOn->twipGeometry(), (TwipRect{600, 600, 6000, 3000}));
        QFile::remove(pl.file("aobj_no_off_yes_on.png"));
        q.loadPictures();
        QVERIFY(!q.PicNoOffYesOn->hasPicture());
        QCOMPARE(q.PicNoOffYesOn->twipGeometry(), (TwipRect{600, 600, 6000, 3000}));
        QVERIFY(q.PicNoOnYesOff->hasPicture());
    }
};

QTEST_MAIN(PlayerScreenTest)
#include "test_player_screen.moc"
