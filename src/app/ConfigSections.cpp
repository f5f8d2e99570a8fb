#include "app/ConfigSections.h"

#include "settings/DisplaySection.h"
#include "settings/PlayerSection.h"
#include "settings/SoundSection.h"

namespace vellaro {

QList<ConfigSection*> makeConfigSections() {
    return {
        new DisplaySection,
        new PlayerSection,
        new SoundSection,
    };
}

}  // namespace vellaro
