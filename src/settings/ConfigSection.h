#pragma once

#include <QGroupBox>

namespace vellaro {

class AppConfig;

// One group of vellaro.conf's settings on the carer's screen for them: it shows the file's values
// and hands back the carer's when the screen is saved.
class ConfigSection : public QGroupBox {
  public:
    using QGroupBox::QGroupBox;

    virtual void load(const AppConfig& config) = 0;
    // Writes the values shown; false when the file could not be written.
    virtual bool save(AppConfig& config) const = 0;
};

}  // namespace vellaro
