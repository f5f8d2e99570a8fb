#include "settings/Settings.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>

#include "app/Controls.h"
#include "app/MainMenuPanel.h"
#include "app/PanelPlacement.h"
#include "app/Vellaro.h"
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

Settings::Settings(Vellaro& window)
    : window_(window),
      options_(window.options()),
      screen_(*window.FrameGlobalOptions),
      lang_(*window.FrameLang) {
    connectScreens();
}

void Settings::connectScreens() {
    QObject::connect(window_.FramePlaylistName->CmdGlobalOptions, &QPushButton::clicked, &screen_,
                     [this] { OpenSettings(); });
    QObject::connect(screen_.CmdGlobalSave, &QPushButton::clicked, &screen_,
                     [this] { SaveAndCloseSettings(); });
    QObject::connect(screen_.CmdGlobalCancel, &QPushButton::clicked, &screen_,
                     [this] { CancelSettings(); });
    QObject::connect(window_.FramePlaylistName->CmdLang, &QPushButton::clicked, &lang_,
                     [this] { OpenLanguage(); });
    QObject::connect(lang_.CmdLangSave, &QPushButton::clicked, &lang_,
                     [this] { SaveAndCloseLanguage(); });
    QObject::connect(lang_.CmdLangCancel, &QPushButton::clicked, &lang_,
                     [this] { CancelLanguage(); });
}

void Settings::LoadOptions() {
    const QString appDir = window_.platform().appDir;
    const OptionsReadResult read = readOptionsFile(appDir);
    options_ = read.options;
    Options& o = options_;

    selectIndex(screen_.auditScanGroup, o.AuditScan);
    selectIndex(screen_.buttonFaceGroup, o.ButtonFace);
    selectIndex(screen_.randomGroup, o.PlayOrder);
    selectIndex(screen_.synthGroup, o.Synth);
    selectIndex(screen_.scanTypeGroup, o.ScanType);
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
        const QString error = writeOptionsFile(appDir, o);
        if (!error.isEmpty())
            tellOnce(error);
    } else if (const QString problem = readProblemMessage(read); !problem.isEmpty()) {
        tellOnce(problem);
    }

    if (loadButtonPictures_)
        loadButtonPictures_();
}

bool Settings::SaveOptions() {
    Options& o = options_;
    takeSelected(screen_.auditScanGroup, o.AuditScan);
    takeSelected(screen_.buttonFaceGroup, o.ButtonFace);
    takeSelected(screen_.randomGroup, o.PlayOrder);
    takeSelected(screen_.synthGroup, o.Synth);
    takeSelected(screen_.scanTypeGroup, o.ScanType);
    o.ScanSeconds = static_cast<qint16>(screen_.SliderScanSeconds->value());
    takeSelected(screen_.skinGroup, o.Skin);
    o.LatchSeconds = screen_.LabelOptSeconds->text().toShort();

    // The buttons and words reach the record only at the next load.
    Options written = o;
    for (int i = 1; i <= kControlButtonCount; ++i)
        written.ControlBut[i] = screen_.CheckControlBut[i]->isChecked() ? 1 : 0;
    for (int i = 1; i <= kWordCount; ++i)
        written.LangText[i] = lang_.TextLang[i]->text();

    const QString error = writeOptionsFile(window_.platform().appDir, written);
    if (!error.isEmpty()) {
        window_.platform().messages.show(error);
        return false;
    }
    problemTold_ = false;
    return true;
}

void Settings::SelectSkin(int skin) {
    selectIndex(screen_.skinGroup, skin);
}

void Settings::tellOnce(const QString& message) {
    if (problemTold_)
        return;
    problemTold_ = true;
    window_.platform().messages.show(message);
}

void Settings::OpenSettings() {
    LoadOptions();
    window_.FramePlaylistName->hide();
    centreInParent(&screen_);
    screen_.show();
}

void Settings::SaveAndCloseSettings() {
    // A failed save keeps the screen open with the carer's changes on it.
    if (!SaveOptions())
        return;
    window_.ShowMainMenu();
    screen_.hide();
}

void Settings::CancelSettings() {
    LoadOptions();
    window_.ShowMainMenu();
    screen_.hide();
}

void Settings::OpenLanguage() {
    LoadOptions();
    lang_.show();
    window_.DisableMainMenu();
}

void Settings::SaveAndCloseLanguage() {
    if (!SaveOptions())
        return;
    lang_.hide();
    window_.EnableMainMenu();
}

void Settings::CancelLanguage() {
    lang_.hide();
    window_.EnableMainMenu();
}

}  // namespace vellaro
