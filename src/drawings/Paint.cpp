#include "drawings/Paint.h"

#include <QFontDatabase>

namespace vellaro::pictures {

namespace {
QString family;
}  // namespace

bool loadFonts() {
    static const bool loaded = [] {
        const QString dir = QStringLiteral("/usr/share/fonts/truetype/liberation2/");
        const int regular =
            QFontDatabase::addApplicationFont(dir + QStringLiteral("LiberationSans-Regular.ttf"));
        const int bold =
            QFontDatabase::addApplicationFont(dir + QStringLiteral("LiberationSans-Bold.ttf"));
        if (regular < 0 || bold < 0)
            return false;
        family = QFontDatabase::applicationFontFamilies(bold).value(0);
        return !family.isEmpty();
    }();
    return loaded;
}

QFont sans(int pixelSize, bool bold) {
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

void prepare(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
}

}  // namespace vellaro::pictures
