#include "app/Vellaro.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <algorithm>

#include "access/ExitConfirmation.h"
#include "access/Scanner.h"
#include "access/SwitchInput.h"
#include "access/Transport.h"
#include "app/MainMenuPanel.h"
#include "app/ScreenCheck.h"
#include "base/Twips.h"
#include "platform/Clock.h"
#include "platform/EventLoop.h"
#include "platform/MessageBoxes.h"
#include "platform/ProgramExit.h"
#include "platform/ShellOpen.h"
#include "playback/MediaPlayerControl.h"
#include "playback/Picker.h"
#include "playlists/ListBox.h"
#include "settings/Settings.h"
#include "speech/SpeechInstallWindow.h"
#include "speech/SpeechTestWindow.h"

namespace vellaro {

namespace {

inline const QString kCaption = QStringLiteral("Orvane Software - Switch Accessible Vellaro");
}  // namespace

Vellaro::Vellaro(const Platform& platform)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                           Qt::WindowCloseButtonHint),
      platform_(platform),
      loop_(platform.events, platform.clock),
      speech_(platform.speech, options_),
      announcement_(speech_, loop_, state_),
      volume_(platform.mixer, platform.messages),
      playlists_(state_, platform.messages, platform.appDir) {
    setObjectName(QStringLiteral("Vellaro"));
    setWindowTitle(kCaption);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::black);
    setPalette(p);
    setAutoFillBackground(true);
    resize(twipsToPixels(15735), twipsToPixels(12210));
    // Captions are sized for Arial; fontconfig maps it to its metric twin, Liberation Sans.
    setFont(QFont(QStringLiteral("Arial"), 9));
    buildPanels();
    connectMainMenu();
    settings_ = std::make_unique<Settings>(options_, *FrameGlobalOptions, *FrameLang, navigator_,
                                           platform_.messages, platform_.appDir);
    connect(FramePlaylistName->CmdGlobalOptions, &QPushButton::clicked, settings_.get(),
            &Settings::OpenSettings);
    connect(FramePlaylistName->CmdLang, &QPushButton::clicked, settings_.get(),
            &Settings::OpenLanguage);
    settings_->setLoadButtonPictures([this] { FramePlayer->LoadButtonPictures(); });
    connect(settings_.get(), &Settings::skinChanged, FramePlayer, &PlayerScreen::LoadSkinPicture);
    scanner_ = std::make_unique<Scanner>(loop_, state_, options_, speech_, *FramePlayer);
    transport_ =
        std::make_unique<Transport>(loop_, state_, options_, *FramePlayer, cdPlayer_, *settings_);
    exitConfirmation_ = std::make_unique<ExitConfirmation>(loop_, state_, options_, *FrameQuitYesNo,
                                                           *MP1, cdPlayer_, speech_, navigator_);
    picker_ =
        std::make_unique<Picker>(loop_, state_, options_, *framePickPlaylist, *FramePlayer,
                                 cdPlayer_, speech_, announcement_, navigator_, platform_.messages,
                                 playlists_, [this] { session_->StartPlayer(); });
    session_ = std::make_unique<PlaySession>(
        loop_, state_, options_, *FramePlayer, cdPlayer_,
        PlaySession::Actions{*picker_, *scanner_, *transport_, *exitConfirmation_}, *settings_,
        playlists_, speech_, announcement_, navigator_, platform_.messages);
    switchInput_ = std::make_unique<SwitchInput>(state_);
    switchInput_->setSurface(FramePlayer->surfaceWidgets());
    switchInput_->install();
}

Vellaro::~Vellaro() = default;

void Vellaro::buildPanels() {
    // Created back to front, so each later panel lies in front of the earlier ones.
    FrameQuitYesNo = new ExitConfirmationPanel(platform_.appDir, this);
    FramePlaylistName = new MainMenuPanel(platform_.appDir, this);
    FrameControl = new PlaylistEditor(
        state_, navigator_, platform_.messages, playlists_, [this] { fillScreen(); }, this);
    framePickPlaylist = new PlaylistPickerPanel(this);
    FramePlayer = new PlayerScreen(platform_.media, platform_.appDir, loop_, options_, this);
    FrameGlobalOptions = new SettingsScreen(platform_.appDir, platform_.messages, this);

    QWidget* menu = FramePlaylistName;
    const MaintenanceParts parts{*menu, *FramePlaylistName->FrameFileButtons, navigator_,
                                 platform_.messages, playlists_};
    FrameNewPlaylistName = new NewPlaylistPanel(parts, state_, *FrameControl);
    FrameModName = new ModifyPlaylistPanel(parts, state_, *FrameControl);
    FrameCopyPlaylist = new CopyPlaylistPanel(parts);
    FrameDeletePlaylist = new DeletePlaylistPanel(parts);
    FrameLang = new LanguagePanel(menu);
    playlists_.setLists(FrameControl->PlayList, FrameModName->ListModname,
                        FrameCopyPlaylist->ListCopyPlaylist,
                        FrameDeletePlaylist->ListDeletePlaylist);

    PicSkin = FramePlayer->PicSkin;
    MP1 = FramePlayer->MP1;

    navigator_.add(Screen::MainMenu, FramePlaylistName);
    navigator_.add(Screen::Settings, FrameGlobalOptions);
    navigator_.add(Screen::Language, FrameLang);
    navigator_.add(Screen::Editor, FrameControl);
    navigator_.add(Screen::Picker, framePickPlaylist);
    navigator_.add(Screen::Player, FramePlayer);
    navigator_.add(Screen::ExitQuestion, FrameQuitYesNo);
    navigator_.add(Screen::NewPlaylist, FrameNewPlaylistName);
    navigator_.add(Screen::ModifyPlaylist, FrameModName);
    navigator_.add(Screen::CopyPlaylist, FrameCopyPlaylist);
    navigator_.add(Screen::DeletePlaylist, FrameDeletePlaylist);
    QList<QWidget*> menuButtons;
    for (QPushButton* b : FramePlaylistName->tabOrder())
        menuButtons.append(b);
    menuButtons.append(FrameGlobalOptions->CmdTestSpeech);
    menuButtons.append(FrameGlobalOptions->CmdInstallSpeech);
    navigator_.setMainMenuControls(menuButtons, FramePlaylistName->ImLogo);
    navigator_.hide(Screen::MainMenu);
}

void Vellaro::connectMainMenu() {
    connect(FramePlaylistName->CmdNewPlaylist, &QPushButton::clicked, FrameNewPlaylistName,
            &NewPlaylistPanel::Open);
    connect(FramePlaylistName->CmdEditPlaylist, &QPushButton::clicked, FrameModName,
            &ModifyPlaylistPanel::Open);
    connect(FramePlaylistName->CmdCopyPlaylist, &QPushButton::clicked, FrameCopyPlaylist,
            &CopyPlaylistPanel::Open);
    connect(FramePlaylistName->CmdDeletePlaylist, &QPushButton::clicked, FrameDeletePlaylist,
            &DeletePlaylistPanel::Open);
    connect(FramePlaylistName->CmdPlayAll, &QPushButton::clicked, this,
            [this] { session_->CmdPlayAllClick(); });
    connect(FramePlaylistName->CmdUserGuide, &QPushButton::clicked, this, &Vellaro::OpenUserGuide);
    connect(FramePlaylistName->CmdPlaylistMainmenu, &QPushButton::clicked, this,
            &Vellaro::QuitProgram);
    connect(FrameGlobalOptions->CmdTestSpeech, &QPushButton::clicked, this, [this] {
        SpeechTestWindow::Open(
            *this, [this] { SecondaryWindowClosed(); }, platform_.speech);
    });
    connect(FrameGlobalOptions->CmdInstallSpeech, &QPushButton::clicked, this, [this] {
        SpeechInstallWindow::Open(
            *this, [this] { SecondaryWindowClosed(); }, platform_.shell, platform_.messages,
            platform_.appDir);
    });
}

QList<QWidget*> Vellaro::mainMenuButtons() const {
    return navigator_.mainMenuButtons();
}

bool Vellaro::Load() {
    QScreen* screen = QGuiApplication::primaryScreen();
    if (auto message = screenTooSmallMessage(screen->geometry().size())) {
        platform_.messages.show(*message, MessageButtons::Ok, kScreenCheckTitle);
        platform_.exit.endProgram();
        return false;
    }
    volume_.OpenMixer();
    volume_.ReadVolume();
    return true;
}

void Vellaro::fillScreen() {
    // Without a window manager a maximise request is ignored: take the screen's area ourselves.
    QScreen* screen = QGuiApplication::primaryScreen();
    setGeometry(screen->availableGeometry());
    showMaximized();
}

void Vellaro::ShowAndActivate() {
    fillScreen();
    Activate();
}

void Vellaro::SecondaryWindowClosed() {
    fillScreen();
    Activate();
}

void Vellaro::Activate() {
    state_.QuitClicked = 0;
    playlists_.CreateDefaultPlaylists();
    FramePlayer->HideSkin();
    FrameGlobalOptions->placeSkinOptions();

    FrameControl->move(twipsToPixels(1), twipsToPixels(1));
    navigator_.hide(Screen::Editor);
    navigator_.hide(Screen::Player);
    navigator_.hide(Screen::Picker);
    navigator_.showCentred(Screen::MainMenu);

    state_.KeyReady = 1;
    FramePlaylistName->applyTabOrder();
    settings_->LoadOptions();
    FramePlayer->LoadButtonPictures();

    MP1->SetFileName(platform_.appDir + QStringLiteral("/aobj_gong.wav"));
    MP1->Play();
}

void Vellaro::Yield() {
    loop_.Yield();
}
void Vellaro::WaitForEvent(double wakeBy) {
    loop_.WaitForEvent(wakeBy);
}
double Vellaro::now() const {
    return loop_.now();
}

void Vellaro::EnableMainMenu() {
    navigator_.EnableMainMenu();
}

void Vellaro::DisableMainMenu() {
    navigator_.DisableMainMenu();
}

void Vellaro::ShowMainMenu() {
    navigator_.ShowMainMenu();
}

void Vellaro::OpenUserGuide() {
    platform_.shell.openDocument(platform_.appDir + QStringLiteral("/aobj_user_guide.htm"));
}

void Vellaro::QuitProgram() {
    MP1->Stop();
    if (state_.CdMode == 1)
        cdPlayer_.stopAndClose();
    speech_.StopSpeech();
    volume_.RestoreVolume();
    platform_.exit.endProgram();
}

void Vellaro::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    navigator_.recentre();
}

void Vellaro::closeEvent(QCloseEvent* event) {
    // A close request is never refused: the program ends here.
    event->ignore();
    QuitProgram();
}

}  // namespace vellaro
