#pragma once

#include "settings/ConfigSection.h"

class QCheckBox;
class QSpinBox;

namespace vellaro {

// The program's own volume on the carer's screen: the level each session starts at, the
// ceiling that nothing passes, the volume buttons on the player, and the levelling of songs.
class SoundSection final : public ConfigSection {
  public:
    explicit SoundSection(QWidget* parent = nullptr);

    void load(const AppConfig& config) override;
    bool save(AppConfig& config) const override;

    QSpinBox* SpinVolume;
    QSpinBox* SpinVolumeCeiling;
    QCheckBox* CheckVolumeButtons;
    QCheckBox* CheckLevelSongs;
};

}  // namespace vellaro
