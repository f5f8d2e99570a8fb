// vellaro_contact_sheet APPDIR OUTDIR: for looking at the pictures, not run by the build.
// Writes OUTDIR/player1.png .. player8.png (each skin with the buttons, labels, song picture
// and movie area where the player puts them, one button highlighted) and OUTDIR/sheet.png
// (every button, thumbnail, exit picture and the logo).
#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <cstdio>

#include "ToolFiles.h"
#include "drawings/Paint.h"

namespace {

constexpr double kTwipsPerPixel = 15;

QRectF twips(double left, double top, double width, double height) {
    return {left / kTwipsPerPixel, top / kTwipsPerPixel, width / kTwipsPerPixel,
            height / kTwipsPerPixel};
}

const char* const kButtons[] = {"pause", "skip", "rewind", "previous", "playlist", "skins", "exit"};
// Slot positions of the player layout with all six buttons shown, in twips.
const QPointF kSlots[] = {{4500, 1500}, {5935, 1500}, {7370, 1500}, {8805, 1500},
                          {5168, 2510}, {6603, 2510}, {8038, 2510}};

QImage load(const QDir& dir, const QString& name) {
    QImage image(dir.filePath(name));
    if (image.isNull()) {
        std::fprintf(stderr, "missing %s\n", qPrintable(name));
    }
    return image;
}

QImage player(const QDir& app, int skin) {
    QImage image = load(app, QStringLiteral("vellaro_big%1.jpg").arg(skin));
    QPainter p(&image);
    vellaro::pictures::prepare(p);
    for (int i = 0; i < 7; ++i) {
        bool lit = i == (skin - 1) % 7;
        QString file =
            QStringLiteral("metro_%1_button%2.jpg")
                .arg(QLatin1String(kButtons[i]), lit ? QStringLiteral("_active") : QString());
        p.drawImage(kSlots[i] / kTwipsPerPixel, load(app, file));
    }
    p.setPen(Qt::white);
    p.setFont(vellaro::pictures::sans(17, false));
    p.drawText(twips(4515, 3520, 6000, 345), Qt::AlignCenter,
               QStringLiteral("Now Playing: Big Top"));
    p.drawText(twips(4515, 3875, 6000, 345), Qt::AlignCenter, QStringLiteral("Next: Little Tike"));
    p.setPen(QPen(QColor(255, 255, 255, 110), 1, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    p.drawRect(twips(4500, 4900, 6100, 4200));
    p.setPen(QPen(QColor(255, 120, 120, 110), 1, Qt::DotLine));
    p.drawRect(twips(2621.5, 2000, 9787, 7335));
    return image;
}

QImage sheet(const QDir& app) {
    QImage image(1320, 900, QImage::Format_RGB32);
    image.fill(QColor(70, 70, 70));
    QPainter p(&image);
    vellaro::pictures::prepare(p);
    p.setPen(Qt::white);
    p.setFont(vellaro::pictures::sans(14, false));
    auto big = [](const QImage& i) {
        return i.scaled(i.size() * 2, Qt::KeepAspectRatio, Qt::FastTransformation);
    };
    int y = 10;
    for (int i = 0; i < 7; ++i) {
        int x = 10 + i * 186;
        QString base = QStringLiteral("metro_%1_button").arg(QLatin1String(kButtons[i]));
        p.drawImage(x, y, big(load(app, base + QStringLiteral(".jpg"))));
        p.drawImage(x, y + 115, big(load(app, base + QStringLiteral("_active.jpg"))));
        p.drawText(x, y + 240, QLatin1String(kButtons[i]));
    }
    y = 270;
    p.fillRect(QRect(10, y, 220, 140), QColor(0, 192, 192));
    p.drawImage(30, y + 20, big(load(app, QStringLiteral("metro_play_button.jpg"))));
    for (int n = 1; n <= 8; ++n) {
        p.drawImage(250 + (n - 1) * 130, y,
                    big(load(app, QStringLiteral("vellaro_thumb%1.jpg").arg(n))));
        p.drawImage(250 + (n - 1) * 130, y + 100,
                    load(app, QStringLiteral("vellaro_thumb%1.jpg").arg(n)));
    }
    y = 440;
    p.drawImage(10, y, load(app, QStringLiteral("aobj_no_on_yes_off.png")));
    p.drawImage(10, y + 220, load(app, QStringLiteral("aobj_no_off_yes_on.png")));
    p.drawImage(440, y, load(app, QStringLiteral("aobj_logo.png")));
    return image;
}

}  // namespace

int main(int argc, char** argv) {
    pictures::useOffscreenPlatform();
    QGuiApplication app(argc, argv);
    if (argc != 3 || !vellaro::pictures::loadFonts()) {
        std::fprintf(stderr, "usage: %s APPDIR OUTDIR (needs fonts-liberation2)\n", argv[0]);
        return 2;
    }
    const QDir in(QString::fromLocal8Bit(argv[1]));
    const QDir out(QString::fromLocal8Bit(argv[2]));
    QDir().mkpath(out.path());
    for (int n = 1; n <= 8; ++n) {
        pictures::save(player(in, n), out.filePath(QStringLiteral("player%1.png").arg(n)));
    }
    pictures::save(sheet(in), out.filePath(QStringLiteral("sheet.png")));
    return 0;
}
