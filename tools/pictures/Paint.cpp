#include "Paint.h"

#include <QFontDatabase>
#include <QPainterPath>
#include <QSaveFile>
#include <QtMath>
#include <cstdio>
#include <stdexcept>

namespace pictures {

namespace {

QString family;

// A build machine has no session, so Qt's note about the missing runtime directory is noise.
void quietMessages(QtMsgType, const QMessageLogContext&, const QString& message) {
    if (!message.startsWith(QStringLiteral("QStandardPaths:"))) {
        std::fprintf(stderr, "%s\n", qPrintable(message));
    }
}

}  // namespace

void useOffscreenPlatform() {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(quietMessages);
}

bool loadFonts() {
    const QString dir = QStringLiteral("/usr/share/fonts/truetype/liberation2/");
    int regular =
        QFontDatabase::addApplicationFont(dir + QStringLiteral("LiberationSans-Regular.ttf"));
    int bold = QFontDatabase::addApplicationFont(dir + QStringLiteral("LiberationSans-Bold.ttf"));
    if (regular < 0 || bold < 0) {
        return false;
    }
    family = QFontDatabase::applicationFontFamilies(bold).value(0);
    return !family.isEmpty();
}

QFont sans(int pixelSize, bool bold) {
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

QImage canvas(int width, int height, const QColor& fill) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(fill);
    return image;
}

void prepare(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
}

void save(const QImage& image, const QString& path) {
    QSaveFile file(path);
    const bool jpeg = path.endsWith(QStringLiteral(".jpg"));
    if (!file.open(QIODevice::WriteOnly) ||
        !image.save(&file, jpeg ? "JPG" : "PNG", jpeg ? 95 : -1) || !file.commit()) {
        throw std::runtime_error("cannot write " + path.toStdString());
    }
}

}  // namespace pictures
