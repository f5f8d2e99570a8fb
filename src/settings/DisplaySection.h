#pragma once

#include "settings/ConfigSection.h"

class QCheckBox;

namespace vellaro {

// [display] of vellaro.conf on the carer's screen.
class DisplaySection final : public ConfigSection {
  public:
    explicit DisplaySection(QWidget* parent = nullptr);

    void load(const AppConfig& config) override;
    bool save(AppConfig& config) const override;

    QCheckBox* CheckScaleToFit;
    QCheckBox* CheckFullScreen;
    QCheckBox* CheckMovieFullScreen;
};

}  // namespace vellaro
