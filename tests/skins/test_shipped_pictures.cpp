// The pictures in the application directory: each has its size, the highlighted buttons stand
// out, the player's working areas stay dark on every skin, and the generator makes the same
// files again.
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "Luminance.h"

namespace {

constexpr double kTwipsPerPixel = 15;

QString appFile(const QString& name) {
    return QStringLiteral(VELLARO_APP_DIR "/") + name;
}

QImage load(const QString& name) {
    QImage image(appFile(name));
    return image.convertToFormat(QImage::Format_RGB32);
}

QRect pixels(double left, double top, double width, double height) {
    return QRectF(left / kTwipsPerPixel, top / kTwipsPerPixel, width / kTwipsPerPixel,
                  height / kTwipsPerPixel)
        .toAlignedRect();
}

const QStringList kButtons = {QStringLiteral("pause"),    QStringLiteral("skip"),
                              QStringLiteral("rewind"),   QStringLiteral("previous"),
                              QStringLiteral("playlist"), QStringLiteral("skins"),
                              QStringLiteral("exit")};

QString buttonFile(const QString& name, bool active) {
    return QStringLiteral("metro_%1_button%2.jpg")
        .arg(name, active ? QStringLiteral("_active") : QString());
}

// The band just inside a button's edge, where the highlight's frame is; the rounded corners
// and the outermost pixels (the background behind the corners) are left out.
bool inFrameBand(int x, int y, int width, int height) {
    int fromSide = std::min(x, width - 1 - x), fromTop = std::min(y, height - 1 - y);
    if (fromSide < 12 && fromTop < 12) {
        return false;
    }
    int inset = std::min(fromSide, fromTop);
    return inset >= 2 && inset <= 6;
}

double frameLuminance(const QImage& button) {
    return meanLuminance(
        button, [&](int x, int y) { return inFrameBand(x, y, button.width(), button.height()); });
}

QColor meanColour(const QImage& image, const std::function<bool(int, int)>& take) {
    double r = 0, g = 0, b = 0;
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (take(x, y)) {
                QRgb p = image.pixel(x, y);
                r += qRed(p);
                g += qGreen(p);
                b += qBlue(p);
                ++count;
            }
        }
    }
    return QColor(int(r / count), int(g / count), int(b / count));
}

double distance(const QColor& a, const QColor& b) {
    return std::hypot(a.red() - b.red(), a.green() - b.green(), a.blue() - b.blue());
}

}  // namespace

class ShippedPicturesTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void eachPictureHasItsSize_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QSize>("size");
        for (int n = 1; n <= 8; ++n) {
            QTest::newRow(qPrintable(QStringLiteral("skin %1").arg(n)))
                << QStringLiteral("vellaro_big%1.jpg").arg(n) << QSize(1002, 640);
            QTest::newRow(qPrintable(QStringLiteral("thumbnail %1").arg(n)))
                << QStringLiteral("vellaro_thumb%1.jpg").arg(n) << QSize(60, 43);
        }
        for (const auto& name : kButtons) {
            for (bool active : {false, true}) {
                QTest::newRow(qPrintable(buttonFile(name, active)))
                    << buttonFile(name, active) << QSize(89, 54);
            }
        }
        QTest::newRow("play") << QStringLiteral("metro_play_button.jpg") << QSize(89, 54);
        QTest::newRow("exit, No chosen")
            << QStringLiteral("aobj_no_on_yes_off.png") << QSize(400, 200);
        QTest::newRow("exit, Yes chosen")
            << QStringLiteral("aobj_no_off_yes_on.png") << QSize(400, 200);
        QTest::newRow("logo") << QStringLiteral("aobj_logo.png") << QSize(250, 350);
    }
    void eachPictureHasItsSize() {
        QFETCH(QString, file);
        QFETCH(QSize, size);
        QImage image(appFile(file));
        QVERIFY2(!image.isNull(), qPrintable(file + QStringLiteral(" is missing or unreadable")));
        QCOMPARE(image.size(), size);
    }

    void highlightedTwinStandsOut_data() {
        QTest::addColumn<QString>("name");
        for (const auto& name : kButtons) {
            QTest::newRow(qPrintable(name)) << name;
        }
    }
    void highlightedTwinStandsOut() {
        QFETCH(QString, name);
        const QImage normal = load(buttonFile(name, false));
        const QImage active = load(buttonFile(name, true));
        const double frame = frameLuminance(active);
        QVERIFY2(contrastOf(frame, frameLuminance(normal)) >= 3.0,
                 qPrintable(QStringLiteral("frame %1 against normal %2")
                                .arg(frame)
                                .arg(frameLuminance(normal))));
        // And against every skin where the buttons sit.
        const QRect rows = pixels(4500, 1500, 5640, 1820);
        for (int n = 1; n <= 8; ++n) {
            const QImage skin = load(QStringLiteral("vellaro_big%1.jpg").arg(n));
            double around = meanLuminance(skin, [&](int x, int y) { return rows.contains(x, y); });
            QVERIFY2(contrastOf(frame, around) >= 3.0,
                     qPrintable(QStringLiteral("skin %1").arg(n)));
        }
        // The symbol changes too: the face of the twin is not the face of the normal picture.
        const QRect face(20, 14, 49, 26);
        double changed = 0;
        for (int y = face.top(); y <= face.bottom(); ++y) {
            for (int x = face.left(); x <= face.right(); ++x) {
                changed +=
                    std::abs(luminanceOf(active.pixel(x, y)) - luminanceOf(normal.pixel(x, y)));
            }
        }
        QVERIFY(changed / (face.width() * face.height()) > 0.2);
    }

    // Every place where the player puts a button, a label, the song picture or the movie stays
    // dark enough for white text (at least 7:1) and calm (no pattern that could flicker).
    void workingAreasAreDarkAndCalm_data() {
        QTest::addColumn<int>("skin");
        for (int n = 1; n <= 8; ++n) {
            QTest::newRow(qPrintable(QStringLiteral("skin %1").arg(n))) << n;
        }
    }
    void workingAreasAreDarkAndCalm() {
        QFETCH(int, skin);
        const QImage image = load(QStringLiteral("vellaro_big%1.jpg").arg(skin));
        const QRect areas[] = {
            pixels(4500, 1500, 5640, 1820),    // both button rows, all seven buttons
            pixels(4515, 3520, 6000, 700),     // the two song labels
            pixels(4500, 4900, 6100, 4200),    // the song picture
            pixels(2621.5, 2000, 9787, 7335),  // the movie area
        };
        for (const QRect& area : areas) {
            double brightest = 0, sum = 0, sumSquares = 0;
            int count = 0;
            for (int y = area.top(); y <= area.bottom(); ++y) {
                for (int x = area.left(); x <= area.right(); ++x) {
                    double l = luminanceOf(image.pixel(x, y));
                    brightest = std::max(brightest, l);
                    sum += l;
                    sumSquares += l * l;
                    ++count;
                }
            }
            double mean = sum / count, spread = std::sqrt(sumSquares / count - mean * mean);
            QVERIFY2(contrastOf(1.0, brightest) >= 7.0,
                     qPrintable(QStringLiteral("brightest %1 in %2,%3")
                                    .arg(brightest)
                                    .arg(area.x())
                                    .arg(area.y())));
            QVERIFY2(spread < 0.01, qPrintable(QStringLiteral("spread %1").arg(spread)));
        }
    }

    void skinsAreEightDifferentThemes() {
        const QRect display = pixels(2460, 1380, 10110, 8010);
        QList<QColor> frames;
        for (int n = 1; n <= 8; ++n) {
            const QImage skin = load(QStringLiteral("vellaro_big%1.jpg").arg(n));
            frames << meanColour(skin, [&](int x, int y) { return !display.contains(x, y); });
        }
        for (int a = 0; a < 8; ++a) {
            // Bright: the body around the display is no dull or dark frame.
            QVERIFY2(luminanceOf(frames[a].rgb()) > 0.2,
                     qPrintable(QStringLiteral("skin %1").arg(a + 1)));
            for (int b = a + 1; b < 8; ++b) {
                QVERIFY2(distance(frames[a], frames[b]) > 25,
                         qPrintable(QStringLiteral("skins %1 and %2").arg(a + 1).arg(b + 1)));
            }
        }
    }

    // The Settings screen shows skin n's thumbnail beside option n: each must look like its skin.
    void thumbnailShowsItsSkin() {
        QList<QColor> skins;
        for (int n = 1; n <= 8; ++n) {
            skins << meanColour(load(QStringLiteral("vellaro_big%1.jpg").arg(n)),
                                [](int, int) { return true; });
        }
        for (int n = 1; n <= 8; ++n) {
            QColor thumb = meanColour(load(QStringLiteral("vellaro_thumb%1.jpg").arg(n)),
                                      [](int, int) { return true; });
            for (int other = 1; other <= 8; ++other) {
                if (other != n) {
                    QVERIFY2(
                        distance(thumb, skins[n - 1]) < distance(thumb, skins[other - 1]),
                        qPrintable(
                            QStringLiteral("thumbnail %1 looks like skin %2").arg(n).arg(other)));
                }
            }
        }
    }

    void exitPicturesShowTheChoice_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("yesChosen");
        QTest::newRow("No chosen") << QStringLiteral("aobj_no_on_yes_off.png") << false;
        QTest::newRow("Yes chosen") << QStringLiteral("aobj_no_off_yes_on.png") << true;
    }
    void exitPicturesShowTheChoice() {
        QFETCH(QString, file);
        QFETCH(bool, yesChosen);
        const QImage image = load(file);
        auto isGreen = [](QColor c) {
            return c.green() > 120 && c.green() > c.red() + 50 && c.green() > c.blue() + 50;
        };
        auto isDarkBlue = [](QColor c) {
            return c.blue() > c.red() + 30 && c.blue() > c.green() + 30 &&
                   luminanceOf(c.rgb()) < 0.06;
        };
        auto isBlue = [](QColor c) { return c.blue() > 150 && c.blue() > c.red() + 80; };
        // Inside each tile, below its face and beside its word; and the background around them.
        const QColor no = image.pixelColor(37, 175), yes = image.pixelColor(233, 175);
        QVERIFY(yesChosen ? isDarkBlue(no) : isGreen(no));
        QVERIFY(yesChosen ? isGreen(yes) : isDarkBlue(yes));
        for (QPoint p : {QPoint(4, 100), QPoint(200, 100), QPoint(200, 4), QPoint(395, 195)}) {
            QVERIFY(isBlue(image.pixelColor(p)));
        }
    }

    void logoIsWhiteLetteringOnBlack() {
        const QImage logo = load(QStringLiteral("aobj_logo.png"));
        int white = 0;
        for (int y = 0; y < logo.height(); ++y) {
            for (int x = 0; x < logo.width(); ++x) {
                QColor c = logo.pixelColor(x, y);
                QVERIFY(std::abs(c.red() - c.green()) < 8 && std::abs(c.green() - c.blue()) < 8);
                white += c.lightness() > 200;
            }
        }
        QCOMPARE(logo.pixelColor(0, 0), QColor(Qt::black));
        QCOMPARE(logo.pixelColor(249, 349), QColor(Qt::black));
        double share = double(white) / (logo.width() * logo.height());
        QVERIFY2(share > 0.03 && share < 0.3, qPrintable(QString::number(share)));
    }

    void generatorMakesTheSameFilesAgain() {
        QTemporaryDir dir;
        QProcess tool;
        tool.start(QStringLiteral(VELLARO_PICTURES_TOOL), {dir.path()});
        QVERIFY(tool.waitForFinished(60000));
        QCOMPARE(tool.exitCode(), 0);
        const QStringList made = QDir(dir.path()).entryList(QDir::Files);
        QCOMPARE(made.size(), 35);  // the pictures and the list of their digests
        for (const auto& name : made) {
            QFile again(dir.filePath(name)), shipped(appFile(name));
            QVERIFY(again.open(QIODevice::ReadOnly) && shipped.open(QIODevice::ReadOnly));
            QVERIFY2(again.readAll() == shipped.readAll(), qPrintable(name));
        }
    }
};

QTEST_GUILESS_MAIN(ShippedPicturesTest)
#include "test_shipped_pictures.moc"
