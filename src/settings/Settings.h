#pragma once

#include <QString>
#include <functional>

namespace vellaro {

class Vellaro;
class SettingsScreen;
class LanguagePanel;
struct Options;

// The settings procedures and the carer screens that edit them. The controls of the Settings
// screen and the Language panel are the editing copy of the record: a load puts every value on
// its control, a save reads every value back from the controls.
class Settings {
  public:
    explicit Settings(Vellaro& window);

    // Reads the settings file into the record and onto the controls, then lets the player set
    // up its button pictures for the loaded skin.
    void LoadOptions();
    // Writes the whole file from the controls. False, after telling the carer why, when the
    // file could not be written; the old file is then still whole.
    bool SaveOptions();
    // Selects the skin's option, as the player's Change Skin does before it saves.
    void SelectSkin(int skin);

    // The player's LoadButtonPictures, run last by every load. Does nothing until it is set.
    void setLoadButtonPictures(std::function<void()> load) {
        loadButtonPictures_ = std::move(load);
    }

    // Click handlers of the screens' buttons.
    void OpenSettings();
    void SaveAndCloseSettings();
    void CancelSettings();
    void OpenLanguage();
    void SaveAndCloseLanguage();
    void CancelLanguage();

  private:
    void connectScreens();
    void tellOnce(const QString& message);

    Vellaro& window_;
    Options& options_;
    SettingsScreen& screen_;
    LanguagePanel& lang_;
    std::function<void()> loadButtonPictures_;
    // A damaged or unwritable file is told about once, not at every load; a good save re-arms it.
    bool problemTold_ = false;
};

}  // namespace vellaro
