#include "PlayerPictures.h"

#include <QImage>

#include "skins/Buttons.h"
#include "skins/PictureFiles.h"

namespace vellaro::test {

void writePicture(const QString& path, QSize pixels, const QColor& colour) {
    QImage image(pixels, QImage::Format_RGB32);
    image.fill(colour);
    if (!image.save(path))
        qFatal("cannot write the test picture %s", qPrintable(path));
}

void writePlayerPictures(const QString& appDir) {
    const auto in = [&](const QString& name) { return appDir + QLatin1Char('/') + name; };
    for (qint16 skin = 1; skin <= kSkinCount; ++skin)
        writePicture(in(skinPictureFile(skin)), kSkinPicturePixels,
                     QColor::fromHsv(skin * 40, 120, 90));
    for (qint16 code = 1; code <= kLastButtonCode; ++code) {
        writePicture(in(buttonPictureFile(code)), kButtonPicturePixels,
                     QColor::fromHsv(code * 50 % 360, 200, 160));
        writePicture(in(buttonTwinPictureFile(code)), kButtonPicturePixels,
                     QColor::fromHsv(code * 50 % 360, 255, 255));
    }
    writePicture(in(playFromPausePictureFile()), kButtonPicturePixels, Qt::green);
    writePicture(in(QStringLiteral("aobj_no_on_yes_off.png")), kExitPicturePixels, Qt::blue);
    writePicture(in(QStringLiteral("aobj_no_off_yes_on.png")), kExitPicturePixels, Qt::darkBlue);
}

}  // namespace vellaro::test
