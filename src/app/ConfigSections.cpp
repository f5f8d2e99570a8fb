#include "app/ConfigSections.h"

#include "settings/DisplaySection.h"

namespace vellaro {

QList<ConfigSection*> makeConfigSections() {
    return {
        new DisplaySection,
    };
}

}  // namespace vellaro
