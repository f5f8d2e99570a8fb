// The program's drawings of the shipped pictures: each is the picture of its file, and only a
// file that is still the shipped one is drawn again; a carer's own is scaled from its pixels.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "base/ShippedFiles.h"
#include "drawings/Drawings.h"
#include "drawings/ShippedPictures.h"
#include "drawings/Skins.h"
#include "skins/PlayerLayout.h"

using namespace vellaro::pictures;

namespace {

const QDir kShipped(QStringLiteral(VELLARO_APP_DIR));

// The mean difference per channel, 0..255, of two pictures of one size.
double meanDifference(const QImage& a, const QImage& b) {
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    double sum = 0;
    for (int row = 0; row < x.height(); ++row)
        for (int col = 0; col < x.width(); ++col) {
            const QRgb p = x.pixel(col, row), q = y.pixel(col, row);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                   std::abs(qBlue(p) - qBlue(q));
        }
    return sum / (3.0 * x.width() * x.height());
}

void copyShipped(const QString& name, const QString& dir) {
    QVERIFY(QFile::copy(kShipped.filePath(name), dir + QLatin1Char('/') + name));
}

}  // namespace

class DrawingsTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // Drawn at three times its size and scaled back down, each drawing is its file's picture,
    // and no other file's: a drawing scaled wrongly (about a corner, or by the file's size where
    // it paints in the skin's) or filed under another name would be shown in the file's place
    // at every scale but 1:1.
    void eachDrawingIsThePictureOfItsFile() {
        const auto& all = drawings();
        QCOMPARE(int(all.size()), 38);
        std::vector<QImage> shown;
        for (const Drawing& drawing : all)
            shown.push_back(
                draw(drawing, drawing.size * 3)
                    .scaled(drawing.size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        for (std::size_t i = 0; i < all.size(); ++i) {
            const QImage file(kShipped.filePath(all[i].file));
            QCOMPARE(file.size(), all[i].size);
            // No further from the file than the file's own compression takes it.
            const double own = meanDifference(shown[i], file);
            const double compression = meanDifference(fileImage(all[i]), file);
            QVERIFY2(own < compression + 1,
                     qPrintable(all[i].file +
                                QStringLiteral(": %1, compressed %2").arg(own).arg(compression)));
            for (std::size_t k = 0; k < all.size(); ++k)
                if (k != i && all[k].size == all[i].size)
                    QVERIFY2(
                        meanDifference(shown[k], file) > own + 1,
                        qPrintable(all[i].file + QStringLiteral(" looks like ") + all[k].file));
        }
    }

    // The layout grows the buttons only as far as the skins' display reaches.
    void theLayoutKnowsTheSkinsDisplay() {
        const vellaro::TwipRect& d = vellaro::kSkinDisplay;
        QCOMPARE(QRectF(d.left, d.top, d.width, d.height),
                 QRectF(QPointF(kDisplay.topLeft()) * vellaro::kTwipsPerPixel,
                        QSizeF(kDisplay.size()) * vellaro::kTwipsPerPixel));
    }

    void onlyTheShippedFileIsDrawnAgain_data() {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("drawn");
        QTest::newRow("the shipped file") << QString() << true;
        QTest::newRow("one byte changed") << QStringLiteral("byte") << false;
        QTest::newRow("a carer's own picture") << QStringLiteral("own") << false;
        QTest::newRow("no list of digests") << QStringLiteral("no list") << false;
    }
    void onlyTheShippedFileIsDrawnAgain() {
        QFETCH(QString, change);
        QFETCH(bool, drawn);
        QTemporaryDir dir;
        const QString name = QStringLiteral("metro_skip_button.jpg");
        const QString path = dir.filePath(name);
        copyShipped(name, dir.path());
        if (change != QLatin1String("no list"))
            copyShipped(kPictureSums, dir.path());
        if (change == QLatin1String("byte")) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadWrite));
            QByteArray bytes = file.readAll();
            bytes[bytes.size() / 2] = char(bytes[bytes.size() / 2] ^ 1);
            QVERIFY(file.seek(0) && file.write(bytes) == bytes.size());
        } else if (change == QLatin1String("own")) {
            QImage own(89, 54, QImage::Format_RGB32);
            own.fill(Qt::red);
            QVERIFY(QFile::remove(path) && own.save(path));
        }
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QCOMPARE(shippedDrawing(path, bytes) != nullptr, drawn);

        // At its own size the file is shown as it is, so the design size looks as it always has.
        QCOMPARE(pictureAt(path, QSize(89, 54)), QImage::fromData(bytes));
        // Three times the size: drawn, it matches the drawing there; scaled, the file's pixels.
        const QSize big(267, 162);
        const QImage shown = pictureAt(path, big);
        QCOMPARE(shown.size(), big);
        const QImage again = draw(*findDrawing(name), big);
        const QImage scaled =
            QImage::fromData(bytes).scaled(big, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        QVERIFY(meanDifference(shown, drawn ? again : scaled) < 0.5);
        if (!drawn)
            QVERIFY(meanDifference(shown, again) > 1);
    }

    // What drawing costs at a 3840 x 2160 screen at 200 % with the skin filling its height:
    // shown for the closing notes, not held to a time.
    void drawingCost() {
        const double devicePerDesign = 2 * 1080.0 / 665;
        QElapsedTimer timer;
        for (const Drawing& drawing : drawings()) {
            if (drawing.file != QLatin1String("vellaro_big1.jpg") &&
                drawing.file != QLatin1String("metro_pause_button.jpg"))
                continue;
            const QSize pixels = (QSizeF(drawing.size) * devicePerDesign).toSize();
            timer.start();
            QVERIFY(!draw(drawing, pixels).isNull());
            qInfo("%s at %dx%d: %lld ms", qPrintable(drawing.file), pixels.width(), pixels.height(),
                  timer.elapsed());
        }
    }
};

QTEST_MAIN(DrawingsTest)
#include "test_drawings.moc"
