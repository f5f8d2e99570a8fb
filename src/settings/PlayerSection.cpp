#include "settings/PlayerSection.h"

#include <QCheckBox>
#include <QVBoxLayout>

#include "settings/AppConfig.h"

namespace vellaro {

PlayerSection::PlayerSection(QWidget* parent) : ConfigSection(QStringLiteral("Player"), parent) {
    setObjectName(QStringLiteral("PlayerSection"));
    CheckResume = new QCheckBox(QStringLiteral("Resume: each playlist starts at the entry it was "
                                               "left at (one over 5 minutes at the point left)"),
                                this);
    CheckResume->setObjectName(QStringLiteral("CheckResume"));
    CheckShowTime =
        new QCheckBox(QStringLiteral("Show the time played and the length under the names"), this);
    CheckShowTime->setObjectName(QStringLiteral("CheckShowTime"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(CheckResume);
    layout->addWidget(CheckShowTime);
}

void PlayerSection::load(const AppConfig& config) {
    CheckResume->setChecked(config.player().Resume);
    CheckShowTime->setChecked(config.player().ShowTime);
}

bool PlayerSection::save(AppConfig& config) const {
    PlayerSettings player = config.player();
    player.Resume = CheckResume->isChecked();
    player.ShowTime = CheckShowTime->isChecked();
    return config.setPlayer(player);
}

}  // namespace vellaro
