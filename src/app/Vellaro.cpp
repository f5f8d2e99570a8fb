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
#include "app/PanelPlacement.h"
#include "app/ScreenCheck.h"
#include "app/Twips.h"
#include "platform/Clock.h"
#include "platform/EventLoop.h"
#include "platform/MessageBoxes.h"
#include "platform/ProgramExit.h"
#include "platform/ShellOpen.h"
#include "playback/MediaPlayerControl.h"
#include "playback/Picker.h"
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
      speech_(platform.speech, options_),
      volume_(platform.mixer, platform.messages),
      playlists_(*this) {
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
    settings_ = std::make_unique<Settings>(*this);
    settings_->setLoadButtonPictures([this] { FramePlayer->LoadButtonPictures(); });
    scanner_ = std::make_unique<Scanner>(*this, *FramePlayer);
    transport_ = std::make_unique<Transport>(*this);
    exitConfirmation_ = std::make_unique<ExitConfirmation>(*this, *FrameQuitYesNo);
    picker_ = std::make_unique<Picker>(*this, *framePickPlaylist);
    switchInput_ = std::make_unique<SwitchInput>(state_, platform_.clock);
    switchInput_->setSurface(FramePlayer->surfaceWidgets());
    switchInput_->install();
}

Vellaro::~Vellaro() = default;

void Vellaro::buildPanels() {
    // Created back to front, so each later panel lies in front of the earlier ones.
    FrameQuitYesNo = new ExitConfirmationPanel(platform_.appDir, this);
    FramePlaylistName = new MainMenuPanel(platform_.appDir, this);
    FramePlaylistName->hide();
    FrameControl = new PlaylistEditor(*this, this);
    framePickPlaylist = new PlaylistPickerPanel(this);
    FramePlayer = new PlayerScreen(*this, this);
    FrameGlobalOptions = new SettingsScreen(platform_.appDir, platform_.messages, this);

    QWidget* menu = FramePlaylistName;
    FrameNewPlaylistName = new NewPlaylistPanel(*this);
    FrameModName = new ModifyPlaylistPanel(*this);
    FrameCopyPlaylist = new CopyPlaylistPanel(*this);
    FrameDeletePlaylist = new DeletePlaylistPanel(*this);
    FrameLang = new LanguagePanel(menu);

    PicSkin = FramePlayer->PicSkin;
    MP1 = FramePlayer->MP1;
}

void Vellaro::connectMainMenu() {
    connect(FramePlaylistName->CmdPlayAll, &QPushButton::clicked, this,
            [this] { session_.CmdPlayAllClick(); });
    connect(FramePlaylistName->CmdUserGuide, &QPushButton::clicked, this, &Vellaro::OpenUserGuide);
    connect(FramePlaylistName->CmdPlaylistMainmenu, &QPushButton::clicked, this,
            &Vellaro::QuitProgram);
    connect(FrameGlobalOptions->CmdTestSpeech, &QPushButton::clicked, this,
            [this] { SpeechTestWindow::Open(*this); });
    connect(FrameGlobalOptions->CmdInstallSpeech, &QPushButton::clicked, this,
            [this] { SpeechInstallWindow::Open(*this); });
}

QList<QWidget*> Vellaro::mainMenuButtons() const {
    QList<QWidget*> all;
    for (QPushButton* b : FramePlaylistName->tabOrder())
        all.append(b);
    all.append(FrameGlobalOptions->CmdTestSpeech);
    all.append(FrameGlobalOptions->CmdInstallSpeech);
    return all;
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
    PicSkin->hide();
    FrameGlobalOptions->placeSkinOptions();

    FrameControl->move(twipsToPixels(1), twipsToPixels(1));
    FrameControl->hide();
    FramePlayer->hide();
    framePickPlaylist->hide();
    FramePlaylistName->show();
    centreInParent(FramePlaylistName);

    state_.KeyReady = 1;
    FramePlaylistName->applyTabOrder();
    settings_->LoadOptions();
    FramePlayer->LoadButtonPictures();

    MP1->SetFileName(platform_.appDir + QStringLiteral("/aobj_gong.wav"));
    MP1->Play();
}

void Vellaro::Yield() {
    platform_.events.yield();
}
void Vellaro::WaitForEvent(double wakeBy) {
    // At least a millisecond, so that a step due now never turns the wait into a spin.
    platform_.events.waitForEvent(std::max(wakeBy - now(), 0.001));
}
double Vellaro::now() const {
    return platform_.clock.now();
}

void Vellaro::EnableMainMenu() {
    for (QWidget* b : mainMenuButtons())
        b->setEnabled(true);
    FramePlaylistName->ImLogo->show();
    state_.PlaylistChanged = 0;
}

void Vellaro::DisableMainMenu() {
    for (QWidget* b : mainMenuButtons())
        b->setEnabled(false);
    FramePlaylistName->ImLogo->hide();
}

void Vellaro::ShowMainMenu() {
    FrameNewPlaylistName->hide();
    FrameDeletePlaylist->hide();
    FrameModName->hide();
    FramePlaylistName->show();
    EnableMainMenu();
}

void Vellaro::OpenUserGuide() {
    platform_.shell.openDocument(platform_.appDir + QStringLiteral("/aobj_user_guide.htm"));
}

void Vellaro::QuitProgram() {
    MP1->Stop();
    if (state_.CdMode == 1) {
        cdAudio_.send(QStringLiteral("stop cdaudio"));
        cdAudio_.send(QStringLiteral("close cdaudio"));
    }
    speech_.StopSpeech();
    volume_.RestoreVolume();
    platform_.exit.endProgram();
}

void Vellaro::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // A window manager maximises the window in its own time, often after activation has centred
    // the screens: the centred screens follow the window's size.
    for (QWidget* panel :
         {static_cast<QWidget*>(FramePlaylistName), static_cast<QWidget*>(FrameControl),
          static_cast<QWidget*>(framePickPlaylist), static_cast<QWidget*>(FrameGlobalOptions)})
        if (!panel->isHidden())
            centreInParent(panel);
}

void Vellaro::closeEvent(QCloseEvent* event) {
    // A close request is never refused: the program ends here.
    event->ignore();
    QuitProgram();
}

}  // namespace vellaro
