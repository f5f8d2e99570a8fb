#include "volume/MasterVolume.h"

#include "platform/MessageBoxes.h"

namespace vellaro {

void MasterVolume::openMixer() {
    open_ = mixer_.open();
    if (!open_)
        messages_.show(QStringLiteral("Couldn't open the mixer."));
}

void MasterVolume::readVolume() {
    if (!open_)
        return;
    if (auto v = mixer_.readVolume())
        saved_ = v;
}

void MasterVolume::restoreVolume() {
    if (saved_)
        mixer_.writeVolume(*saved_);
}

}  // namespace vellaro
