// The scale to fit on one screen (the offscreen platform's configured screen, named by the
// ctest case as its device size @ scale factor): a screen that passes the check starts, the
// player's skin fills the window's width or height, centred, and every button lies inside the
// screen; one below the minimum gets the message instead.
#include <QScreen>
#include <QtTest>

#include "SessionFixture.h"
#include "app/ScreenCheck.h"
#include "app/Vellaro.h"
#include "base/Twips.h"
#include "skins/PlayerLayout.h"
#include "skins/PlayerScreen.h"

using namespace vellaro;
using namespace vellaro::test;

class ScaleToFitTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void initTestCase() {
        // As start-up does with the setting on: before any screen is built.
        setTwipScale(scaleToFit(QGuiApplication::primaryScreen()->availableGeometry().size()));
    }

    void thePlayerFillsTheScreen() {
        const QScreen* screen = QGuiApplication::primaryScreen();
        SessionFixture f(sessionOptions(3));
        if (qEnvironmentVariable("VELLARO_EXPECT") == QLatin1String("fail")) {
            QVERIFY(!f.w->Load());
            QCOMPARE(f.rig.messages.shown.size(), 1);
            return;
        }
        QVERIFY(f.w->Load());
        const QString shot = qEnvironmentVariable("VELLARO_SHOT");
        if (!shot.isEmpty())
            QVERIFY(f.w->grab().save(
                QString(shot).replace(QStringLiteral(".png"), QStringLiteral("_menu.png"))));
        f.addPlaylist("A", {"a.mp3"});
        f.takeFirstLine();
        QVERIFY(f.choose(5));

        PlayerScreen& p = f.player();
        QVERIFY(p.PicSkin->isVisible());
        const QRect window = f.w->geometry();
        const QRect skin(p.PicSkin->mapTo(f.w.get(), QPoint(0, 0)) + window.topLeft(),
                         p.PicSkin->size());
        qInfo("screen %dx%d logical @%g, scale %.4f: skin %d,%d %dx%d in window %dx%d",
              screen->geometry().width(), screen->geometry().height(), screen->devicePixelRatio(),
              twipScale(), skin.x(), skin.y(), skin.width(), skin.height(), window.width(),
              window.height());
        // The available area, not the window's inside: a window frame (the offscreen platform
        // draws one of 2 pixels) takes its edges.
        const QRect available = screen->availableGeometry();
        const bool fillsWidth = std::abs(skin.width() - available.width()) <= 1;
        const bool fillsHeight = std::abs(skin.height() - available.height()) <= 1;
        QVERIFY(fillsWidth || fillsHeight);
        // Proportions kept: the skin's design shape within a pixel.
        QVERIFY(std::abs(skin.width() * kSkinHeight / kSkinWidth - skin.height()) <= 1.5);
        // Centred.
        QVERIFY(std::abs((skin.left() - window.left()) - (window.right() - skin.right())) <= 1);
        QVERIFY(std::abs((skin.top() - window.top()) - (window.bottom() - skin.bottom())) <= 1);
        QVERIFY(available.contains(window));

        for (PictureBox* button : p.buttonPictures()) {
            if (!button->isVisible())
                continue;
            const QRect r(button->mapTo(f.w.get(), QPoint(0, 0)) + window.topLeft(),
                          button->size());
            QVERIFY2(available.contains(r), qPrintable(button->objectName()));
        }
        // The captions grow with the layout.
        QCOMPARE(p.LabelKeys->font().pointSizeF(), scaledPoints(9));

        if (!shot.isEmpty())
            QVERIFY(f.w->grab().save(shot));
    }
};

QTEST_MAIN(ScaleToFitTest)
#include "test_scale_to_fit.moc"
