// The movie picture on real GStreamer: frames come scaled to the area they are shown in, and the
// drawn picture holds the test movie's colour bars where they belong, black around them.
#include <QTest>

#include "media/GstMediaEngine.h"
#include "media/GstVideoHandoff.h"
#include "media/MediaPlayerControl.h"

using namespace vellaro;

namespace {

// The seven bars across the top two thirds of the 320 x 240 test picture: white, yellow, cyan,
// green, magenta, red, blue.
const QRgb kBars[] = {qRgb(255, 255, 255), qRgb(255, 255, 0), qRgb(0, 255, 255), qRgb(0, 255, 0),
                      qRgb(255, 0, 255),   qRgb(255, 0, 0),   qRgb(0, 0, 255)};

bool near(QRgb seen, QRgb wanted) {
    constexpr int kSlack = 48;  // the encoder's and the scaler's blur at the bars' edges
    return std::abs(qRed(seen) - qRed(wanted)) < kSlack &&
           std::abs(qGreen(seen) - qGreen(wanted)) < kSlack &&
           std::abs(qBlue(seen) - qBlue(wanted)) < kSlack;
}

QString describe(QRgb rgb) {
    return QStringLiteral("(%1, %2, %3)").arg(qRed(rgb)).arg(qGreen(rgb)).arg(qBlue(rgb));
}

}  // namespace

class GstMoviePictureTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void shownSizeKeepsTheShape_data();
    void shownSizeKeepsTheShape();
    void drawsTheBarsAtTheShownSize_data();
    void drawsTheBarsAtTheShownSize();
};

void GstMoviePictureTest::shownSizeKeepsTheShape_data() {
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<int>("parN");
    QTest::addColumn<int>("parD");
    QTest::addColumn<QSize>("area");
    QTest::addColumn<QSize>("shown");
    QTest::newRow("1080p into the skin's area")
        << QSize(1920, 1080) << 1 << 1 << QSize(1060, 700) << QSize(1060, 596);
    QTest::newRow("4:3 into a wide screen")
        << QSize(640, 480) << 1 << 1 << QSize(1920, 1080) << QSize(1440, 1080);
    QTest::newRow("wide pixels of a DVD")
        << QSize(720, 576) << 16 << 11 << QSize(1920, 1080) << QSize(1920, 1056);
    QTest::newRow("no area: square pixels at its own height")
        << QSize(720, 576) << 16 << 11 << QSize() << QSize(1047, 576);
    QTest::newRow("no picture yet") << QSize() << 1 << 1 << QSize(640, 480) << QSize();
    QTest::newRow("a sliver of an area")
        << QSize(1920, 1080) << 1 << 1 << QSize(1, 400) << QSize(1, 1);
}

void GstMoviePictureTest::shownSizeKeepsTheShape() {
    QFETCH(QSize, picture);
    QFETCH(int, parN);
    QFETCH(int, parD);
    QFETCH(QSize, area);
    QFETCH(QSize, shown);
    QCOMPARE(shownFrameSize(picture, parN, parD, area), shown);
}

void GstMoviePictureTest::drawsTheBarsAtTheShownSize_data() {
    QTest::addColumn<QSize>("area");
    QTest::addColumn<QSize>("resizedTo");  // while it plays; empty for none
    QTest::addColumn<QRect>("movie");      // where the 4:3 picture is drawn in the end
    QTest::newRow("wider area") << QSize(640, 360) << QSize() << QRect(80, 0, 480, 360);
    QTest::newRow("taller area") << QSize(200, 300) << QSize() << QRect(0, 75, 200, 150);
    QTest::newRow("resized while playing")
        << QSize(640, 360) << QSize(200, 300) << QRect(0, 75, 200, 150);
}

void GstMoviePictureTest::drawsTheBarsAtTheShownSize() {
    QFETCH(QSize, area);
    QFETCH(QSize, resizedTo);
    QFETCH(QRect, movie);
    GstMediaEngine engine;
    MediaPlayerControl control(engine, nullptr);
    control.resize(area);
    control.show();
    control.setFileName(QStringLiteral(VELLARO_MEDIA_FIXTURES "/movie.mp4"));
    QCOMPARE(engine.lastError(), MediaError::None);
    control.play();
    if (resizedTo.isValid()) {
        QVERIFY(QTest::qWaitFor([&] { return !control.currentFrame().isNull(); }, 3000));
        control.resize(resizedTo);
    }
    // The frames themselves come at the size shown: none is scaled where it is drawn.
    QVERIFY2(QTest::qWaitFor([&] { return control.currentFrame().size() == movie.size(); }, 3000),
             qPrintable(QStringLiteral("frames of %1 x %2")
                            .arg(control.currentFrame().width())
                            .arg(control.currentFrame().height())));

    const QImage drawn = control.grab().toImage();
    const int barsY = movie.top() + movie.height() / 3;
    for (int i = 0; i < 7; ++i) {
        const QPoint at(movie.left() + (2 * i + 1) * movie.width() / 14, barsY);
        const QRgb seen = drawn.pixel(at);
        QVERIFY2(near(seen, kBars[i]), qPrintable(QStringLiteral("bar %1 at (%2, %3) is %4")
                                                      .arg(i)
                                                      .arg(at.x())
                                                      .arg(at.y())
                                                      .arg(describe(seen))));
    }
    // Black around it: outside the picture on each side that has a margin.
    for (const QPoint at : {QPoint(movie.left() - 2, barsY), QPoint(movie.right() + 2, barsY),
                            QPoint(movie.center().x(), movie.top() - 2),
                            QPoint(movie.center().x(), movie.bottom() + 2)}) {
        if (drawn.rect().contains(at))
            QCOMPARE(describe(drawn.pixel(at)), describe(qRgb(0, 0, 0)));
    }
    control.stop();
}

QTEST_MAIN(GstMoviePictureTest)
#include "gst_movie_picture.moc"
