#include "settings/Settings.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>

#include "base/Controls.h"
#include "base/Navigator.h"
#include "platform/MessageBoxes.h"
#include "settings/LanguagePanel.h"
#include "settings/OptionsFile.h"
#include "settings/SettingsScreen.h"

namespace vellaro {

namespace {

// A group with nothing selected keeps the field's value.
void takeSelected(const QButtonGroup* group, qint16& field) {
    if (group->checkedId() >= 0)
        field = static_cast<qint16>(group->checkedId());
}

}  // namespace

Settings::Settings(Options& options, SettingsScreen& screen, LanguagePanel& lang,
                   Navigator& navigator, MessageBoxes& messages, AppFolders folders)
    : options_(options),
      screen_(screen),
      lang_(lang),
      navigator_(navigator),
      messages_(messages),
      folders_(std::move(folders)) {
    connectScreens();
}

void Settings::connectScreens() {
    QObject::connect(screen_.CmdGlobalSave, &QPushButton::clicked, &screen_,
                     [this] { saveAndCloseSettings(); });
    QObject::connect(screen_.CmdGlobalCancel, &QPushButton::clicked, &screen_,
                     [this] { cancelSettings(); });
    QObject::connect(lang_.CmdLangSave, &QPushButton::clicked, &lang_,
                     [this] { saveAndCloseLanguage(); });
    QObject::connect(lang_.CmdLangCancel, &QPushButton::clicked, &lang_,
                     [this] { cancelLanguage(); });
    QObject::connect(this, &Settings::skinChanged, &screen_,
                     [this](qint16 skin) { selectSkin(skin); });
}

void Settings::loadOptions() {
    // The carer's settings and words, or the shipped ones until the carer saves.
    const OptionsReadResult read = readOptionsFile(folders_.folderOf(optionsFileName()));
    options_ = read.options;
    Options& o = options_;

    selectIndex(screen_.auditScanGroup, o.AuditScan);
    selectIndex(screen_.buttonFaceGroup, o.ButtonFace);
    selectIndex(screen_.randomGroup, o.PlayOrder);
    selectIndex(screen_.synthGroup, o.Synth);
    selectIndex(screen_.accessModeGroup, o.AccessMode);
    screen_.SliderScanSeconds->setValue(o.ScanSeconds);
    selectIndex(screen_.skinGroup, o.Skin);
    screen_.LabelOptSeconds->setText(QString::number(o.LatchSeconds));
    for (int i = 1; i <= kControlButtonCount; ++i)
        screen_.CheckControlBut[i]->setChecked(o.ControlBut[i] == 1);
    for (int i = 1; i <= kWordCount; ++i)
        lang_.TextLang[i]->setText(o.LangText[i]);
    o.CdName = lang_.TextLang[kWordCount]->text();

    if (read.fileMissing) {
        // The program is shipped with the file: put the shipped one back.
        const QString error = writeOptionsFile(folders_.data, o);
        if (!error.isEmpty())
            tellOnce(error);
    } else if (const QString problem = readProblemMessage(read); !problem.isEmpty()) {
        tellOnce(problem);
    }

    if (loadButtonPictures_)
        loadButtonPictures_();
}

bool Settings::saveOptions() {
    Options& o = options_;
    takeSelected(screen_.auditScanGroup, o.AuditScan);
    takeSelected(screen_.buttonFaceGroup, o.ButtonFace);
    takeSelected(screen_.randomGroup, o.PlayOrder);
    takeSelected(screen_.synthGroup, o.Synth);
    takeSelected(screen_.accessModeGroup, o.AccessMode);
    o.ScanSeconds = static_cast<qint16>(screen_.SliderScanSeconds->value());
    takeSelected(screen_.skinGroup, o.Skin);
    o.LatchSeconds = screen_.LabelOptSeconds->text().toShort();

    // The buttons and words reach the record only at the next load.
    Options written = o;
    for (int i = 1; i <= kControlButtonCount; ++i)
        written.ControlBut[i] = screen_.CheckControlBut[i]->isChecked() ? 1 : 0;
    for (int i = 1; i <= kWordCount; ++i)
        written.LangText[i] = lang_.TextLang[i]->text();

    const QString error = writeOptionsFile(folders_.data, written);
    if (!error.isEmpty()) {
        messages_.show(error);
        return false;
    }
    problemTold_ = false;
    return true;
}

void Settings::setSkin(qint16 skin) {
    options_.Skin = skin;
    Q_EMIT skinChanged(skin);
}

void Settings::selectSkin(int skin) {
    selectIndex(screen_.skinGroup, skin);
}

void Settings::tellOnce(const QString& message) {
    if (problemTold_)
        return;
    problemTold_ = true;
    messages_.show(message);
}

void Settings::openSettings() {
    loadOptions();
    navigator_.hide(Screen::MainMenu);
    navigator_.showCentred(Screen::Settings);
    navigator_.focusFirst(Screen::Settings);
}

void Settings::saveAndCloseSettings() {
    // A failed save keeps the screen open with the carer's changes on it.
    if (!saveOptions())
        return;
    navigator_.showMainMenu();
    navigator_.hide(Screen::Settings);
}

void Settings::cancelSettings() {
    loadOptions();
    navigator_.showMainMenu();
    navigator_.hide(Screen::Settings);
}

void Settings::openLanguage() {
    loadOptions();
    navigator_.openOverMenu(Screen::Language);
}

void Settings::saveAndCloseLanguage() {
    if (!saveOptions())
        return;
    navigator_.closeOverMenu(Screen::Language);
}

void Settings::cancelLanguage() {
    navigator_.closeOverMenu(Screen::Language);
}

}  // namespace vellaro
