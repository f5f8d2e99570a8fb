#include "app/ConfigSections.h"

#include "settings/DisplaySection.h"
#include "settings/PlayerSection.h"

namespace vellaro {

QList<ConfigSection*> makeConfigSections() {
    return {
        new DisplaySection,
        new PlayerSection,
    };
}

}  // namespace vellaro
