// The scale to fit on one screen (the offscreen platform's configured screen, named by the
// ctest case as its device size @ scale factor): a screen that passes the check starts, the
// player's skin with the help line under it fills the window's width or height, centred, every
// button (the volume buttons among them) lies inside the screen and its edges are as sharp in
// device pixels as the picture's own at 1:1; one below the minimum gets the message instead.
#include <QScreen>
#include <QtTest>

#include "FileBytes.h"
#include "SessionFixture.h"
#include "app/ScreenCheck.h"
#include "app/ScreenScale.h"
#include "app/Vellaro.h"
#include "base/Twips.h"
#include "skins/PlayerLayout.h"
#include "skins/PlayerScreen.h"

using namespace vellaro;
using namespace vellaro::test;

namespace {

QRect inWindow(const QWidget* widget, const QWidget* window) {
    return {widget->mapTo(window, QPoint(0, 0)) + window->geometry().topLeft(), widget->size()};
}

// The width, in the image's pixels, over which the luminance along a row climbs from 10 % to
// 90 % of the step between its first and its last pixel: an edge's blur.
double edgeWidth(const QImage& image, QPoint from, int length) {
    std::vector<double> level;
    for (int x = from.x(); x < from.x() + length; ++x)
        level.push_back(qGray(image.pixel(x, from.y())));
    const double low = level.front(), high = level.back();
    const auto crossing = [&](double share) {
        const double target = low + share * (high - low);
        for (std::size_t i = 1; i < level.size(); ++i)
            if ((level[i] - target) * (high - low) >= 0)
                return double(i) - (level[i] - target) / (level[i] - level[i - 1]);
        return double(level.size());
    };
    return crossing(0.9) - crossing(0.1);
}

// Across the left edge of a highlighted button's yellow frame, at mid-height: the dark corner,
// then the frame, drawn 1.5 to 8.5 pixels in at 1:1.
double frameEdgeWidth(const QImage& button) {
    const double pixelsPerDesign = button.width() / 89.0;
    return edgeWidth(button, QPoint(0, button.height() / 2), qRound(5 * pixelsPerDesign));
}

}  // namespace

class ScaleToFitTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void initTestCase() {
        // As start-up does with the setting on: before any screen is built.
        scaleToFitScreen(*QGuiApplication::primaryScreen());
    }

    void thePlayerFillsTheScreen() {
        const QScreen* screen = QGuiApplication::primaryScreen();
        SessionFixture f(sessionOptions(3));
        // The shipped pictures, not the fixture's plain ones: their edges are what is measured.
        const QDir shipped(QStringLiteral(VELLARO_APP_DIR));
        for (const QString& name : shipped.entryList(
                 {QStringLiteral("*.jpg"), QStringLiteral("*.png"), QStringLiteral("*.sha256")},
                 QDir::Files)) {
            const QString target = f.rig.appDir + QLatin1Char('/') + name;
            QVERIFY(!QFile::exists(target) || QFile::remove(target));
            QVERIFY(QFile::copy(shipped.filePath(name), target));
        }
        if (qEnvironmentVariable("VELLARO_EXPECT") == QLatin1String("fail")) {
            QVERIFY(!f.w->load());
            QCOMPARE(f.rig.messages.shown.size(), 1);
            return;
        }
        QVERIFY(f.w->load());
        writeFile(f.rig.appDir + QStringLiteral("/vellaro.conf"), "[sound]\nVolumeButtons=1\n");
        f.w->config().load();
        const QString shot = qEnvironmentVariable("VELLARO_SHOT");
        if (!shot.isEmpty())
            QVERIFY(f.w->grab().save(
                QString(shot).replace(QStringLiteral(".png"), QStringLiteral("_menu.png"))));
        f.addPlaylist("A", {"a.mp3"});
        f.takeFirstLine();
        QVERIFY(f.choose(5));

        PlayerScreen& p = f.player();
        QVERIFY(p.parts().PicSkin->isVisible());
        QWidget* w = f.w.get();
        const QRect window = w->geometry();
        const QRect skin = inWindow(p.parts().PicSkin, w);
        const QRect help = inWindow(p.parts().LabelKeys, w);
        qInfo(
            "screen %dx%d logical @%g, scale %.4f, buttons x%.3f: skin %d,%d %dx%d, help line "
            "%d,%d %dx%d in window %dx%d",
            screen->geometry().width(), screen->geometry().height(), screen->devicePixelRatio(),
            twipScale(), buttonGrowth(), skin.x(), skin.y(), skin.width(), skin.height(), help.x(),
            help.y(), help.width(), help.height(), window.width(), window.height());
        // The available area, not the window's inside: a window frame (the offscreen platform
        // draws one of 2 pixels) takes its edges.
        const QRect available = screen->availableGeometry();
        const bool fillsWidth = std::abs(skin.width() - available.width()) <= 1;
        const bool fillsHeight = std::abs(skin.height() + help.height() - available.height()) <= 1;
        QVERIFY(fillsWidth || fillsHeight);
        // Proportions kept: the skin's design shape within a pixel.
        QVERIFY(std::abs(skin.width() * kSkinHeight / kSkinWidth - skin.height()) <= 1.5);
        // Centred, the help line under the skin and clear of it.
        QVERIFY(std::abs((skin.left() - window.left()) - (window.right() - skin.right())) <= 1);
        QVERIFY(std::abs((skin.top() - window.top()) - (help.top() - skin.bottom() - 1)) <= 1);
        QCOMPARE(help.bottom(), window.bottom());
        QVERIFY(available.contains(window));

        // Every button on the screen, and big enough to touch on it.
        const double millimetresPerPixel =
            screen->physicalSize().width() / screen->geometry().width();
        for (PictureBox* button : p.buttonPictures()) {
            if (!button->isVisible())
                continue;
            QVERIFY2(available.contains(inWindow(button, w)), qPrintable(button->objectName()));
            QVERIFY(button->height() * millimetresPerPixel >= kMinTouchMillimetres - 0.1 ||
                    buttonGrowth() == largestButtonGrowth());
        }

        // Sharp: the highlighted Pause picture's edge in the screen's device pixels is no wider
        // than in the picture itself; enlarging the 1:1 picture widens it by the scale.
        p.highlightButton(kButtonPause);
        const QImage screenImage = w->grab().toImage();
        const qreal dpr = screenImage.devicePixelRatio();
        const QRect twin = inWindow(p.parts().PicButPauseOn, w).translated(-window.topLeft());
        const QImage shown = screenImage.copy(
            QRectF(QPointF(twin.topLeft()) * dpr, QSizeF(twin.size()) * dpr).toAlignedRect());
        const QImage own(shipped.filePath(QStringLiteral("metro_pause_button_active.jpg")));
        const double sharp = frameEdgeWidth(own), measured = frameEdgeWidth(shown);
        qInfo("frame edge: %.2f pixels at 1:1, %.2f device pixels in a %dx%d picture", sharp,
              measured, shown.width(), shown.height());
        QVERIFY2(measured <= sharp + 0.5, qPrintable(QString::number(measured)));
        // The captions grow with the layout.
        QCOMPARE(p.parts().LabelKeys->font().pointSizeF(), scaledPoints(9));

        if (!shot.isEmpty())
            QVERIFY(f.w->grab().save(shot));
    }
};

QTEST_MAIN(ScaleToFitTest)
#include "test_scale_to_fit.moc"
