#include "app/Vellaro.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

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

namespace vellaro {

namespace {

inline const QString kCaption = QStringLiteral("Orvane Software - Switch Accessible Vellaro");

QFrame* makePanel(QWidget* parent, const char* name, QSize twips) {
    auto* f = new QFrame(parent);
    f->setObjectName(QString::fromLatin1(name));
    f->setFrameShape(QFrame::NoFrame);
    f->resize(twipsToPixels(twips.width()), twipsToPixels(twips.height()));
    f->hide();
    return f;
}

}  // namespace

Vellaro::Vellaro(const Platform& platform)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                           Qt::WindowCloseButtonHint),
      platform_(platform),
      speech_(platform.speech, options_),
      volume_(platform.mixer, platform.messages) {
    setObjectName(QStringLiteral("Vellaro"));
    setWindowTitle(kCaption);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::black);
    setPalette(p);
    setAutoFillBackground(true);
    resize(twipsToPixels(15735), twipsToPixels(12210));
    buildPanels();
    connectMainMenu();
    scanner_ = std::make_unique<Scanner>(*this, *FramePlayer);
    transport_ = std::make_unique<Transport>(*this);
    exitConfirmation_ = std::make_unique<ExitConfirmation>(*this, *FrameQuitYesNo);
    picker_ = std::make_unique<Picker>(*this, *framePickPlaylist);
    switchInput_ = std::make_unique<SwitchInput>(state_);
    switchInput_->setSurface(FramePlayer->surfaceWidgets());
    switchInput_->install();
}

Vellaro::~Vellaro() = default;

void Vellaro::buildPanels() {
    // Created back to front, so each later panel lies in front of the earlier ones.
    FrameQuitYesNo = new ExitConfirmationPanel(platform_.appDir, this);
    FramePlaylistName = new MainMenuPanel(platform_.appDir, this);
    FramePlaylistName->hide();
    FrameControl = makePanel(this, "FrameControl", {8535, 8775});
    framePickPlaylist = new PlaylistPickerPanel(this);
    FramePlayer = new PlayerScreen(*this, this);
    FrameGlobalOptions = makePanel(this, "FrameGlobalOptions", {10020, 8025});

    QWidget* menu = FramePlaylistName;
    FrameNewPlaylistName = makePanel(menu, "FrameNewPlaylistName", {5000, 3000});
    FrameModName = makePanel(menu, "FrameModName", {5000, 5000});
    FrameCopyPlaylist = makePanel(menu, "FrameCopyPlaylist", {5000, 5000});
    FrameDeletePlaylist = makePanel(menu, "FrameDeletePlaylist", {5000, 5000});
    FrameLang = makePanel(menu, "FrameLang", {5520, 7380});

    PicSkin = FramePlayer->PicSkin;
    MP1 = FramePlayer->MP1;

    auto* test = new QPushButton(
        QStringLiteral("Test to see if your computer has \"Synthesized Speech\" installed on it."),
        FrameGlobalOptions);
    test->setObjectName(QStringLiteral("CmdTestSpeech"));
    auto* install =
        new QPushButton(QStringLiteral("Install Synthesized Speech"), FrameGlobalOptions);
    install->setObjectName(QStringLiteral("CmdInstallSpeech"));
    speechButtons_ = {test, install};
}

void Vellaro::connectMainMenu() {
    connect(FramePlaylistName->CmdPlayAll, &QPushButton::clicked, this,
            [this] { session_.CmdPlayAllClick(); });
    connect(FramePlaylistName->CmdUserGuide, &QPushButton::clicked, this, &Vellaro::OpenUserGuide);
    connect(FramePlaylistName->CmdPlaylistMainmenu, &QPushButton::clicked, this,
            &Vellaro::QuitProgram);
}

QList<QWidget*> Vellaro::mainMenuButtons() const {
    QList<QWidget*> all;
    for (QPushButton* b : FramePlaylistName->tabOrder())
        all.append(b);
    all.append(speechButtons_);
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
    PicSkin->hide();

    FrameControl->move(twipsToPixels(1), twipsToPixels(1));
    FrameControl->hide();
    FramePlayer->hide();
    framePickPlaylist->hide();
    FramePlaylistName->show();
    centreInParent(FramePlaylistName);

    state_.KeyReady = 1;
    FramePlaylistName->applyTabOrder();
    FramePlayer->LoadButtonPictures();

    MP1->SetFileName(platform_.appDir + QStringLiteral("/aobj_gong.wav"));
    MP1->Play();
}

void Vellaro::Yield() {
    platform_.events.yield();
}
void Vellaro::WaitForEvent() {
    platform_.events.waitForEvent();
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
    speech_.StopSpeech();
    volume_.RestoreVolume();
    platform_.exit.endProgram();
}

void Vellaro::closeEvent(QCloseEvent* event) {
    // A close request is never refused: the program ends here.
    event->ignore();
    QuitProgram();
}

}  // namespace vellaro
