#pragma once

#include <QObject>
#include <QString>
#include <functional>

#include "platform/AppFolders.h"

namespace vellaro {

class LanguagePanel;
class MessageBoxes;
class Navigator;
class SettingsScreen;
struct Options;

// The settings procedures and the carer screens that edit them. The controls of the Settings
// screen and the Language panel are the editing copy of the record: a load puts every value on
// its control, a save reads every value back from the controls. A change made outside the
// screens goes through here and is signalled, so that the screen and the player follow it.
class Settings final : public QObject {
    Q_OBJECT
  public:
    // `options` is the record the program reads; the files are in `appDir`.
    Settings(Options& options, SettingsScreen& screen, LanguagePanel& lang, Navigator& navigator,
             MessageBoxes& messages, AppFolders folders);

    // Reads the settings file into the record and onto the controls, then lets the player set
    // up its button pictures for the loaded skin.
    void loadOptions();
    // Writes the whole file from the controls. False, after telling the carer why, when the
    // file could not be written; the old file is then still whole.
    bool saveOptions();
    // The skin of the record changes; the Settings screen and the player follow.
    void setSkin(qint16 skin);
    // Selects the skin's option: how the Settings screen follows a change of the skin.
    void selectSkin(int skin);

    // The player's loadButtonPictures, run last by every load. Does nothing until it is set.
    void setLoadButtonPictures(std::function<void()> load) {
        loadButtonPictures_ = std::move(load);
    }

    // Click handlers of the screens' buttons; the main menu's Settings and Language buttons
    // open them.
    void openSettings();
    void saveAndCloseSettings();
    void cancelSettings();
    void openLanguage();
    void saveAndCloseLanguage();
    void cancelLanguage();

  Q_SIGNALS:
    void skinChanged(qint16 skin);

  private:
    void connectScreens();
    void tellOnce(const QString& message);

    Options& options_;
    SettingsScreen& screen_;
    LanguagePanel& lang_;
    Navigator& navigator_;
    MessageBoxes& messages_;
    AppFolders folders_;
    std::function<void()> loadButtonPictures_;
    // A damaged or unwritable file is told about once, not at every load; a good save re-arms it.
    bool problemTold_ = false;
};

}  // namespace vellaro
