#pragma once

#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>

#include "FileBytes.h"
#include "settings/LanguagePanel.h"
#include "settings/Options.h"
#include "settings/SettingsScreen.h"

// What the carer screens' controls show, as a record, and a way to put a record on them as a
// carer would. ControlBut reads 1 for a checked box and 0 otherwise.
namespace vellaro::test {

inline void setControls(SettingsScreen& s, LanguagePanel& l, const Options& o) {
    s.OptAuditScan[o.AuditScan]->setChecked(true);
    s.OptButtonFace[o.ButtonFace]->setChecked(true);
    s.OptRandom[o.PlayOrder]->setChecked(true);
    s.OptSynth[o.Synth]->setChecked(true);
    s.OptAccessMode[o.AccessMode]->setChecked(true);
    s.SliderScanSeconds->setValue(o.ScanSeconds);
    s.OptSkin[o.Skin]->setChecked(true);
    s.LabelOptSeconds->setText(QString::number(o.LatchSeconds));
    for (int i = 1; i <= kControlButtonCount; ++i)
        s.CheckControlBut[i]->setChecked(o.ControlBut[i] == 1);
    for (int i = 1; i <= kWordCount; ++i)
        l.TextLang[i]->setText(o.LangText[i]);
}

inline Options controls(const SettingsScreen& s, const LanguagePanel& l) {
    Options o;
    o.AuditScan = static_cast<qint16>(s.auditScanGroup->checkedId());
    o.ButtonFace = static_cast<qint16>(s.buttonFaceGroup->checkedId());
    o.PlayOrder = static_cast<qint16>(s.randomGroup->checkedId());
    o.Synth = static_cast<qint16>(s.synthGroup->checkedId());
    o.AccessMode = static_cast<qint16>(s.accessModeGroup->checkedId());
    o.ScanSeconds = static_cast<qint16>(s.SliderScanSeconds->value());
    o.Skin = static_cast<qint16>(s.skinGroup->checkedId());
    o.LatchSeconds = s.LabelOptSeconds->text().toShort();
    for (int i = 1; i <= kControlButtonCount; ++i)
        o.ControlBut[i] = s.CheckControlBut[i]->isChecked() ? 1 : 0;
    for (int i = 1; i <= kWordCount; ++i)
        o.LangText[i] = l.TextLang[i]->text();
    o.CdName = o.LangText[kWordCount];
    return o;
}

}  // namespace vellaro::test
