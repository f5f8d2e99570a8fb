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
#include "app/PanelPlacement.h"
#include "app/ScreenCheck.h"
#include "app/Twips.h"
#include "app/UserGuideWindow.h"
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
    const QString guide = platform_.appDir + QStringLiteral("/aobj_user_guide.htm");
    // Where the desktop has no program for it, the guide opens in a window of the program's own;
    // a guide that is not there is nothing to show. The answer may come late (the opener can
    // wait for the program it started): by then the main menu may have given way to another
    // screen, which the guide must not hide.
    platform_.shell.openDocument(guide, [window = QPointer<Vellaro>(this), guide] {
        if (window && window->FramePlaylistName->isVisible() && QFileInfo::exists(guide))
            UserGuideWindow::Open(*window, guide);
    });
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
