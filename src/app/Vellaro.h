#pragma once

#include <QWidget>
#include <memory>
#include <optional>

#include "access/ExitConfirmationPanel.h"
#include "access/ProgramVolume.h"
#include "app/Platform.h"
#include "base/Navigator.h"
#include "base/RunState.h"
#include "base/WindowSizing.h"
#include "media/CdAudio.h"
#include "media/CdPlayer.h"
#include "platform/PollLoop.h"
#include "playback/EntryKinds.h"
#include "playback/LoggedMediaEngine.h"
#include "playback/PlaySession.h"
#include "playback/PlaylistPickerPanel.h"
#include "playlists/PlaylistEditor.h"
#include "playlists/PlaylistImporter.h"
#include "playlists/PlaylistPanels.h"
#include "playlists/Playlists.h"
#include "sessionlog/LogConfig.h"
#include "sessionlog/SessionLog.h"
#include "settings/AppConfig.h"
#include "settings/LanguagePanel.h"
#include "settings/Options.h"
#include "settings/Settings.h"
#include "settings/SettingsScreen.h"
#include "skins/PlayerScreen.h"
#include "speech/Announcement.h"
#include "speech/LoggedSpeechEngine.h"
#include "speech/PaintFirstSpeechEngine.h"
#include "speech/SpeechControl.h"
#include "volume/MasterVolume.h"

class QFrame;
class QLabel;

namespace vellaro {

class CarerChord;
class ConfigScreen;
class ExitConfirmation;
class MainMenuPanel;
class MediaPlayerControl;
class Picker;
class SwitchInput;
class SwitchSettingsScreen;
class Scanner;
class SessionReportScreen;
class Transport;
class VoiceSection;

// The one window of the program. It owns the run state, one of each screen, and wires them.
class Vellaro final : public QWidget, public WindowSizing {
    Q_OBJECT
  public:
    // `config` as main read it at start, before any screen (the display scale comes from it);
    // the window reads the file again each time the main menu comes back.
    Vellaro(const Platform& platform, AppConfig config);
    ~Vellaro() override;

    // Window load: the screen check, then the mixer. False when the program has ended.
    bool load();
    // Shows the window over the whole screen and runs the activation steps.
    void showAndActivate();
    // The steps that run each time the window becomes the program's active window again.
    void activate();
    // For the program's own secondary windows: the main window comes back and activates.
    void secondaryWindowClosed();

    void enableMainMenu();
    void disableMainMenu();
    void showMainMenu();
    void quitProgram();
    void openUserGuide();
    // A fixed window over the whole available screen, the window manager's frame included,
    // maximised in name (which no window manager can do to a window of fixed size).
    void fillScreen() override;
    // A normal window whose inside has this fixed size, where the window manager places it.
    void fitToSize(QSize size) override;
    // Full-screen mode in force: on in vellaro.conf, and not left by the carer since the last
    // Play. The window then covers the whole screen without a frame and refuses to close.
    bool fullScreenGuarded() const;
    // The carer's chord: out of full-screen mode to the main menu in a framed window, what
    // plays stopped. The next Play goes full screen again.
    void leaveFullScreen();

    RunState& state() { return state_; }
    Options& options() { return options_; }
    Settings& settings() { return *settings_; }
    Playlists& playlists() { return playlists_; }
    const Platform& platform() const { return platform_; }
    // vellaro.conf: the settings beyond the 32-line file.
    AppConfig& config() { return config_; }

    // Panels, front to back as the table orders them (FrameSettings in front).
    ExitConfirmationPanel* FrameQuitYesNo;
    MainMenuPanel* FrameMainMenu;
    PlaylistEditor* FrameEditor;
    PlaylistPickerPanel* framePickPlaylist;
    PlayerScreen* FramePlayer;
    SettingsScreen* FrameSettings;
    SwitchSettingsScreen* FrameSwitchSettings;
    // Display and Sound Settings: the sections of vellaro.conf.
    ConfigScreen* FrameConfig;
    // The carer's report of the session log, over the whole window.
    SessionReportScreen* FrameSessionReport;

    // Panels inside the main menu.
    NewPlaylistPanel* FrameNewPlaylistName;
    ModifyPlaylistPanel* FrameModName;
    CopyPlaylistPanel* FrameCopyPlaylist;
    DeletePlaylistPanel* FrameDeletePlaylist;
    LanguagePanel* FrameLang;
    // The voice, on the Language panel under its buttons.
    VoiceSection* FrameVoice;

    // The player's media control, which lies on FramePlayer.
    MediaPlayerControl* MediaControl;
    PlayerScreen& player() { return *FramePlayer; }

    // Switch access: the scan highlight, the transport actions and the exit confirmation.
    Scanner& scanner() { return *scanner_; }
    Transport& transport() { return *transport_; }
    ExitConfirmation& exitConfirmation() { return *exitConfirmation_; }

    // The playlist picker and the play session.
    Picker& picker() { return *picker_; }
    PlaySession& session() { return *session_; }

    // The eleven buttons that enabling and disabling the main menu switch together.
    QList<QWidget*> mainMenuButtons() const;

  protected:
    void moveEvent(QMoveEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void buildPanels();
    // The frame that the window manager puts round the window.
    QMargins frameMargins() const;
    void keepFillingScreen();
    void connectMainMenu();
    void connectSwitches();
    void connectVoice();
    void connectConfigScreen();
    // A carer screen that `button` on the Settings screen opens; Settings comes back as the
    // carer left it when the screen closes.
    template <typename CarerScreen>
    void openFromSettings(QPushButton* button, CarerScreen* screen, Screen id);
    // The main menu's Play: the whole session, which the carer's chord may cut short.
    void playClicked();
    // After a session cut short: nothing of it plays or shows, the main menu is back.
    void endCutSession();
    // Puts what vellaro.conf says into effect.
    void applyConfig();
    // The speech engine takes the voice setting, when it is new.
    void followVoiceSetting();
    void openSessionReport();

    Platform platform_;
    AppConfig config_;
    Resume resume_{config_.player(), platform_.folders.state};
    // The session log, and the engines as it sees them: whatever plays or speaks during a
    // session goes through these.
    SessionLog sessionLog_;
    LogSetting logSetting_{sessionLog_, platform_.folders};
    EntryKinds entryKinds_{platform_.probe};
    LoggedMediaEngine loggedMedia_{platform_.media, sessionLog_, entryKinds_};
    // Each word starts after the paint of what was shown with it, a highlight first of all.
    PaintFirstSpeechEngine paintFirstSpeech_{platform_.speech};
    LoggedSpeechEngine loggedSpeech_{paintFirstSpeech_, sessionLog_};
    RunState state_;
    Navigator navigator_{state_};
    PollLoop loop_;
    Options options_;
    SpeechControl speech_;
    Announcement announcement_;
    MasterVolume volume_;
    // The program's own stream, which the carer's settings and the volume buttons set.
    ProgramVolume programVolume_{loggedMedia_};
    std::unique_ptr<Settings> settings_;
    Playlists playlists_;
    PlaylistImporter importer_;
    std::unique_ptr<Scanner> scanner_;
    std::unique_ptr<Transport> transport_;
    std::unique_ptr<ExitConfirmation> exitConfirmation_;
    std::unique_ptr<SwitchInput> switchInput_;
    std::unique_ptr<Picker> picker_;
    CdAudio cdAudio_{platform_.cd};
    CdPlayer cdPlayer_{cdAudio_};
    std::unique_ptr<PlaySession> session_;
    // The voice setting that the speech engine follows; none before the first.
    std::optional<QString> appliedVoice_;
    // After the main menu's first paint: what it need not wait for is done from then on.
    bool menuPainted_ = false;
    // While the window fills the screen: the frame it made room for.
    std::optional<QMargins> filledWithFrame_;
    std::unique_ptr<CarerChord> chord_;
    bool carerLeftFullScreen_ = false;
    bool sessionRunning_ = false;
};

}  // namespace vellaro
