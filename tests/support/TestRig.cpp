#include "TestRig.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "app/Vellaro.h"

namespace vellaro::test {

struct TestRig::Dir {
    QTemporaryDir tmp;
};

TestRig::TestRig() : dir_(std::make_unique<Dir>()) {
    appDir = dir_->tmp.path();
    // A copy of the shipped files, so tests may change them; the songs, large and only ever
    // read, are linked instead, which keeps every test case quick to set up.
    const QDir shipped(QStringLiteral(VELLARO_APP_DIR));
    for (const QFileInfo& f : shipped.entryInfoList(QDir::Files)) {
        // The shipped vellaro.conf is a new installation's; a test writes the keys it needs.
        if (f.fileName() == QLatin1String("vellaro") ||
            f.fileName() == QLatin1String("vellaro.conf"))
            continue;
        const QString target = appDir + QLatin1Char('/') + f.fileName();
        if (f.suffix() == QLatin1String("mp3"))
            QFile::link(f.absoluteFilePath(), target);
        else
            QFile::copy(f.absoluteFilePath(), target);
    }
}

TestRig::~TestRig() = default;

Platform TestRig::platform() {
    return {clock,
            events,
            messages,
            files,
            shell,
            exit,
            media,
            probe,
            speech,
            mixer,
            cd,
            joysticks,
            AppFolders::portable(appDir),
            [this](std::function<void()> then) {
                if (mediaReady)
                    then();
                else
                    waitingForMedia.push_back(std::move(then));
            }};
}

AppConfig TestRig::loadedConfig() const {
    AppConfig config(appDir);
    config.load();
    return config;
}

std::unique_ptr<Vellaro> TestRig::makeWindow() {
    return std::make_unique<Vellaro>(platform(), loadedConfig());
}

void TestRig::removeAllPlaylists() {
    const QStringList playlists = QDir(appDir).entryList({QStringLiteral("*.pln")}, QDir::Files);
    for (const QString& file : playlists)
        QFile::remove(appDir + QLatin1Char('/') + file);
}

}  // namespace vellaro::test
