#pragma once

#include "media/StreamLevel.h"

namespace vellaro {

class MediaEngine;
struct SoundSettings;

// One press of Raise Volume or Lower Volume, in percent of the stream scale.
inline constexpr int kVolumeStepPercent = 10;
// Lower Volume stops here, so a press too many never silences the music without a word.
inline constexpr int kVolumeFloorPercent = 10;

// The level after Raise Volume: one step up, never past the ceiling.
int raisedVolume(int volume, int ceiling);
// The level after Lower Volume: one step down to the floor; a level already below it stays.
int loweredVolume(int volume);

// The program's own volume: it starts at the carer's level, the volume buttons move it for the
// rest of the run, and the media engine is told every change.
class ProgramVolume {
  public:
    explicit ProgramVolume(MediaEngine& media) : media_(media) {}

    // The carer's settings from vellaro.conf. The level goes back to their volume only when
    // their volume or ceiling changed, so reading the same file again keeps the buttons' level.
    void setSettings(const SoundSettings& sound);
    void raiseVolume();
    void lowerVolume();
    int volume() const { return level_.volume; }

  private:
    void apply();

    MediaEngine& media_;
    StreamLevel level_;
    int carerVolume_ = -1;  // none applied yet
    int carerCeiling_ = -1;
};

}  // namespace vellaro
