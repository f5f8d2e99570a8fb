#pragma once

#include <QList>

namespace vellaro {

class ConfigSection;

// The sections of the "Display and Sound Settings" screen, top to bottom; a new group of
// vellaro.conf's settings is one more line here.
QList<ConfigSection*> makeConfigSections();

}  // namespace vellaro
