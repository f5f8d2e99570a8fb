#include "settings/SoundSection.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QSpinBox>
#include <algorithm>

#include "settings/AppConfig.h"

namespace vellaro {

namespace {
QSpinBox* percentBox(QWidget* parent, const char* name) {
    auto* box = new QSpinBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setRange(0, kVolumeMaxPercent);
    box->setSingleStep(5);
    box->setSuffix(QStringLiteral(" %"));
    return box;
}
}  // namespace

SoundSection::SoundSection(QWidget* parent)
    : ConfigSection(QStringLiteral("Sound"), parent),
      SpinVolume(percentBox(this, "SpinVolume")),
      SpinVolumeCeiling(percentBox(this, "SpinVolumeCeiling")),
      CheckVolumeButtons(
          new QCheckBox(QStringLiteral("Raise and Lower &Volume buttons on the player"), this)),
      CheckLevelSongs(
          new QCheckBox(QStringLiteral("&Level songs (even out their loudness)"), this)) {
    setObjectName(QStringLiteral("SoundSection"));
    CheckVolumeButtons->setObjectName(QStringLiteral("CheckVolumeButtons"));
    CheckLevelSongs->setObjectName(QStringLiteral("CheckLevelSongs"));
    auto* form = new QFormLayout(this);
    form->addRow(QStringLiteral("Volume at the &start:"), SpinVolume);
    form->addRow(QStringLiteral("Volume &ceiling, never passed:"), SpinVolumeCeiling);
    form->addRow(CheckVolumeButtons);
    form->addRow(CheckLevelSongs);
    // The start can be no louder than the ceiling; lowering the ceiling takes the start down,
    // once the carer has finished typing it (the "3" of "30" must not).
    SpinVolumeCeiling->setKeyboardTracking(false);
    connect(SpinVolumeCeiling, &QSpinBox::valueChanged, SpinVolume,
            [this](int ceiling) { SpinVolume->setMaximum(ceiling); });
}

void SoundSection::load(const AppConfig& config) {
    const SoundSettings& s = config.sound();
    SpinVolumeCeiling->setValue(s.VolumeCeiling);
    SpinVolume->setMaximum(s.VolumeCeiling);
    SpinVolume->setValue(s.Volume);
    CheckVolumeButtons->setChecked(s.VolumeButtons);
    CheckLevelSongs->setChecked(s.LevelSongs);
}

bool SoundSection::save(AppConfig& config) const {
    SoundSettings s = config.sound();
    s.VolumeCeiling = SpinVolumeCeiling->value();
    s.Volume = std::min(SpinVolume->value(), s.VolumeCeiling);
    s.VolumeButtons = CheckVolumeButtons->isChecked();
    s.LevelSongs = CheckLevelSongs->isChecked();
    return config.setSound(s);
}

}  // namespace vellaro
