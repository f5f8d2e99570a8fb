// vellaro_icons SVG OUTDIR NAME: renders the scalable icon into the hicolor theme's fixed sizes,
// OUTDIR/<n>x<n>/apps/NAME.png, for desktops and menus that want a bitmap.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <array>
#include <cstdio>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s SVG OUTDIR NAME\n", argv[0]);
        return 2;
    }
    QSvgRenderer svg(QString::fromLocal8Bit(argv[1]));
    if (!svg.isValid()) {
        std::fprintf(stderr, "vellaro_icons: cannot read %s\n", argv[1]);
        return 1;
    }
    constexpr std::array<int, 8> kSizes = {16, 22, 24, 32, 48, 64, 128, 256};
    for (int size : kSizes) {
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        svg.render(&painter);
        painter.end();
        const QString dir =
            QString::fromLocal8Bit(argv[2]) + QStringLiteral("/%1x%1/apps").arg(size);
        if (!QDir().mkpath(dir) ||
            !image.save(dir + u'/' + QString::fromLocal8Bit(argv[3]) + QStringLiteral(".png"))) {
            std::fprintf(stderr, "vellaro_icons: cannot write %s\n", qPrintable(dir));
            return 1;
        }
    }
    return 0;
}
