#pragma once

#include "settings/ConfigSection.h"

class QCheckBox;

namespace vellaro {

// The carer's settings of the player in vellaro.conf: whether each playlist goes on where it
// was left, and whether the entry's time shows.
class PlayerSection final : public ConfigSection {
  public:
    explicit PlayerSection(QWidget* parent = nullptr);

    void load(const AppConfig& config) override;
    bool save(AppConfig& config) const override;

    QCheckBox* CheckResume;
    QCheckBox* CheckShowTime;
};

}  // namespace vellaro
