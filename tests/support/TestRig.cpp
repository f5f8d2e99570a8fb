#include "TestRig.h"

#include <QTemporaryDir>

#include "app/AppDirectory.h"
#include "app/Vellaro.h"

namespace vellaro::test {

struct TestRig::Dir {
    QTemporaryDir tmp;
};

TestRig::TestRig() : dir_(std::make_unique<Dir>()) {
    appDir = dir_->tmp.path();
    seedDirectory(QStringLiteral(VELLARO_APP_DIR), appDir, QStringLiteral("vellaro"));
}

TestRig::~TestRig() = default;

Platform TestRig::platform() {
    return {clock, events, messages, shell, exit, media, speech, mixer, cd, appDir};
}

std::unique_ptr<Vellaro> TestRig::makeWindow() {
    return std::make_unique<Vellaro>(platform());
}

}  // namespace vellaro::test
