// vellaro_pictures OUTDIR: writes every shipped picture into OUTDIR - the eight skins and their
// thumbnails, the fifteen button pictures, the two exit-confirmation pictures and the logo -
// and the list of their digests, by which the program knows them as its own.
#include <QDir>
#include <QGuiApplication>
#include <cstdio>
#include <exception>

#include "ToolFiles.h"
#include "drawings/Drawings.h"
#include "drawings/Paint.h"
#include "drawings/ShippedPictures.h"

namespace drawings = vellaro::pictures;

int main(int argc, char** argv) {
    pictures::useOffscreenPlatform();
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTDIR\n", argv[0]);
        return 2;
    }
    if (!drawings::loadFonts()) {
        std::fprintf(stderr, "vellaro_pictures: Liberation Sans is missing (fonts-liberation2)\n");
        return 1;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    try {
        QDir().mkpath(out.path());
        QStringList files;
        for (const auto& drawing : drawings::drawings()) {
            pictures::save(drawings::fileImage(drawing), out.filePath(drawing.file));
            files << drawing.file;
        }
        pictures::save(drawings::pictureSums(out.path(), files),
                       out.filePath(drawings::kPictureSums));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "vellaro_pictures: %s\n", e.what());
        return 1;
    }
    return 0;
}
