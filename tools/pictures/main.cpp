// vellaro_pictures OUTDIR: draws every shipped picture into OUTDIR - the eight skins and their
// thumbnails, the button pictures, the two exit-confirmation pictures and the logo.
#include <QDir>
#include <QGuiApplication>
#include <cstdio>
#include <exception>

#include "Buttons.h"
#include "ExitChoice.h"
#include "Logo.h"
#include "Paint.h"
#include "Skins.h"

int main(int argc, char** argv) {
    pictures::useOffscreenPlatform();
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTDIR\n", argv[0]);
        return 2;
    }
    if (!pictures::loadFonts()) {
        std::fprintf(stderr, "vellaro_pictures: Liberation Sans is missing (fonts-liberation2)\n");
        return 1;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    auto path = [&](const QString& name) { return out.filePath(name); };
    try {
        QDir().mkpath(out.path());
        for (int n = 1; n <= pictures::kSkinCount; ++n) {
            QImage skin = pictures::skin(n);
            pictures::save(skin, path(QStringLiteral("vellaro_big%1.jpg").arg(n)));
            pictures::save(pictures::thumbnail(skin),
                           path(QStringLiteral("vellaro_thumb%1.jpg").arg(n)));
        }
        for (const auto& button : pictures::buttonPictures()) {
            pictures::save(button.image, path(button.file));
        }
        pictures::save(pictures::exitChoice(pictures::Choice::No),
                       path(QStringLiteral("aobj_no_on_yes_off.png")));
        pictures::save(pictures::exitChoice(pictures::Choice::Yes),
                       path(QStringLiteral("aobj_no_off_yes_on.png")));
        pictures::save(pictures::logo(QStringLiteral(VELLARO_VERSION)),
                       path(QStringLiteral("aobj_logo.png")));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "vellaro_pictures: %s\n", e.what());
        return 1;
    }
    return 0;
}
