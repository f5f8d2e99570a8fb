#include "drawings/Drawings.h"

#include "drawings/Buttons.h"
#include "drawings/ExitChoice.h"
#include "drawings/Logo.h"
#include "drawings/Paint.h"
#include "drawings/Skins.h"

namespace vellaro::pictures {

namespace {

std::vector<Drawing> catalogue() {
    const QSize skin(kSkinWidth, kSkinHeight);
    std::vector<Drawing> all;
    for (int n = 1; n <= kSkinCount; ++n) {
        const auto paint = [n](QPainter& p) { paintSkin(p, n); };
        all.push_back({QStringLiteral("vellaro_big%1.jpg").arg(n), skin, skin, paint});
        all.push_back({QStringLiteral("vellaro_thumb%1.jpg").arg(n),
                       QSize(kThumbnailWidth, kThumbnailHeight), skin, paint});
    }
    const QSize button(kButtonWidth, kButtonHeight);
    for (auto& picture : buttonPictures())
        all.push_back({picture.file, button, button, std::move(picture.paint)});
    const QSize exit(kExitChoiceWidth, kExitChoiceHeight);
    all.push_back({QStringLiteral("aobj_no_on_yes_off.png"), exit, exit,
                   [](QPainter& p) { paintExitChoice(p, Choice::No); }});
    all.push_back({QStringLiteral("aobj_no_off_yes_on.png"), exit, exit,
                   [](QPainter& p) { paintExitChoice(p, Choice::Yes); }});
    const QSize logo(kLogoWidth, kLogoHeight);
    all.push_back({QStringLiteral("aobj_logo.png"), logo, logo,
                   [](QPainter& p) { paintLogo(p, QStringLiteral(VELLARO_VERSION)); }});
    return all;
}

}  // namespace

const std::vector<Drawing>& drawings() {
    static const std::vector<Drawing> all = catalogue();
    return all;
}

const Drawing* findDrawing(const QString& file) {
    for (const Drawing& drawing : drawings())
        if (drawing.file == file)
            return &drawing;
    return nullptr;
}

QImage draw(const Drawing& drawing, QSize pixels) {
    if (!loadFonts() || pixels.isEmpty())
        return {};
    QImage image(pixels, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter p(&image);
    prepare(p);
    p.scale(double(pixels.width()) / drawing.design.width(),
            double(pixels.height()) / drawing.design.height());
    drawing.paint(p);
    return image;
}

QImage fileImage(const Drawing& drawing) {
    const QImage whole = draw(drawing, drawing.design);
    if (whole.isNull() || drawing.size == drawing.design)
        return whole;
    return whole.scaled(drawing.size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

}  // namespace vellaro::pictures
