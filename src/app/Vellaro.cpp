#include "app/Vellaro.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QMoveEvent>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QWindow>
#include <algorithm>

#include "access/ExitConfirmation.h"
#include "access/Scanner.h"
#include "access/SwitchInput.h"
#include "access/Transport.h"
#include "app/MainMenuPanel.h"
#include "app/ScreenCheck.h"
#include "app/UserGuideWindow.h"
#include "base/Twips.h"
#include "media/MediaPlayerControl.h"
#include "platform/Clock.h"
#include "platform/EventLoop.h"
#include "platform/MessageBoxes.h"
#include "platform/ProgramExit.h"
#include "platform/ShellOpen.h"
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
    // The program ends through QuitProgram only. While a secondary window stands in for the
    // hidden main window, Qt would otherwise quit when any other window of the program closes.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    setWindowTitle(kCaption);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::black);
    setPalette(p);
    setAutoFillBackground(true);
    resize(twipsToPixels(15735), twipsToPixels(12210));
    // Captions are sized for Arial; fontconfig maps it to its metric twin, Liberation Sans.
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(scaledPoints(9));
    setFont(font);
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
    FrameControl =
        new PlaylistEditor(state_, navigator_, platform_.messages, playlists_, *this, this);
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
            *this, [this] { SecondaryWindowClosed(); }, platform_.speech.info(),
            platform_.messages);
    });
}

QList<QWidget*> Vellaro::mainMenuButtons() const {
    return navigator_.mainMenuButtons();
}

bool Vellaro::Load() {
    QScreen* screen = QGuiApplication::primaryScreen();
    // Counted in device pixels: a 1920 x 1080 tablet at 200 % has room enough once scaled.
    if (auto message =
            screenTooSmallMessage(screen->geometry().size() * screen->devicePixelRatio())) {
        platform_.messages.show(*message, MessageButtons::Ok, kScreenCheckTitle);
        platform_.exit.endProgram();
        return false;
    }
    volume_.OpenMixer();
    volume_.ReadVolume();
    return true;
}

QMargins Vellaro::frameMargins() const {
    // Known once the window manager has framed the shown window; none without one.
    return windowHandle() ? windowHandle()->frameMargins() : QMargins();
}

void Vellaro::fillScreen() {
    if (QGuiApplication::platformName().startsWith(u"wayland")) {
        // The compositor alone places windows there, and maximises a window itself; a fixed
        // size would contradict the maximised size it gives (a protocol error that ends us).
        filledWithFrame_.reset();
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        showMaximized();
        return;
    }
    // A fixed window whose frame, title bar included, covers the available area: the window
    // manager can neither resize it nor restore it to a place where the title bar is out of
    // reach. Without a window manager there is no frame and the maximise request is ignored.
    const QMargins frame = frameMargins();
    filledWithFrame_ = frame;
    const QRect inside = QGuiApplication::primaryScreen()->availableGeometry() - frame;
    setFixedSize(inside.size());
    setGeometry(inside);
    showMaximized();
}

void Vellaro::fitToSize(QSize size) {
    filledWithFrame_.reset();
    setWindowState(windowState() &
                   ~(Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen));
    setFixedSize(size);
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
    const QString guide = platform_.appDir + QStringLiteral("/aobj_user_guide.htm");
    // Where the desktop has no program for it, the guide opens in a window of the program's own;
    // a guide that is not there is nothing to show. The answer may come late (the opener can
    // wait for the program it started): by then the main menu may have given way to another
    // screen, which the guide must not hide.
    platform_.shell.openDocument(guide, [window = QPointer<Vellaro>(this), guide] {
        if (window && window->FramePlaylistName->isVisible() && QFileInfo::exists(guide))
            UserGuideWindow::Open(
                *window,
                [window] {
                    if (window)
                        window->SecondaryWindowClosed();
                },
                guide);
    });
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

void Vellaro::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    keepFillingScreen();
}

void Vellaro::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange)
        keepFillingScreen();
}

void Vellaro::keepFillingScreen() {
    // A window manager frames the window after it is shown, and frames it anew when it refuses
    // the maximised state to a window of fixed size: each new frame, the window makes room.
    // Only a new frame: a window manager that places the window otherwise is not fought.
    if (filledWithFrame_ && *filledWithFrame_ != frameMargins())
        fillScreen();
}

void Vellaro::closeEvent(QCloseEvent* event) {
    // A close request is never refused: the program ends here.
    event->ignore();
    QuitProgram();
}

}  // namespace vellaro
