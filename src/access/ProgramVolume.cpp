#include "access/ProgramVolume.h"

#include <algorithm>

#include "media/MediaEngine.h"
#include "settings/AppConfig.h"

namespace vellaro {

int raisedVolume(int volume, int ceiling) {
    return std::min(volume + kVolumeStepPercent, ceiling);
}

int loweredVolume(int volume) {
    return std::max(volume - kVolumeStepPercent, std::min(volume, kVolumeFloorPercent));
}

void ProgramVolume::setSettings(const SoundSettings& sound) {
    level_.ceiling = sound.VolumeCeiling;
    level_.levelSongs = sound.LevelSongs;
    if (sound.Volume != carerVolume_ || sound.VolumeCeiling != carerCeiling_)
        level_.volume = sound.Volume;
    carerVolume_ = sound.Volume;
    carerCeiling_ = sound.VolumeCeiling;
    level_.volume = std::min(level_.volume, level_.ceiling);
    apply();
}

void ProgramVolume::raiseVolume() {
    level_.volume = raisedVolume(level_.volume, level_.ceiling);
    apply();
}

void ProgramVolume::lowerVolume() {
    level_.volume = loweredVolume(level_.volume);
    apply();
}

void ProgramVolume::apply() {
    media_.setStreamLevel(level_);
}

}  // namespace vellaro
