#include "app/Vellaro.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMoveEvent>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QWindow>
#include <algorithm>

#include "access/ExitConfirmation.h"
#include "access/Joysticks.h"
#include "access/LoopContext.h"
#include "access/Scanner.h"
#include "access/SwitchInput.h"
#include "access/SwitchSettingsScreen.h"
#include "access/Transport.h"
#include "app/AfterFirstPaint.h"
#include "app/ConfigSections.h"
#include "app/EventTrace.h"
#include "app/MainMenuPanel.h"
#include "app/ScreenCheck.h"
#include "app/UserGuideWindow.h"
#include "base/Accessibility.h"
#include "base/CarerChord.h"
#include "base/Focus.h"
#include "base/Twips.h"
#include "media/MediaPlayerControl.h"
#include "platform/Clock.h"
#include "platform/EventLoop.h"
#include "platform/FrameExtentsWatch.h"
#include "platform/MessageBoxes.h"
#include "platform/MessageText.h"
#include "platform/ProgramExit.h"
#include "platform/ShellOpen.h"
#include "playback/Picker.h"
#include "playlists/ListBox.h"
#include "sessionlog/LogFiles.h"
#include "sessionlog/SessionReportScreen.h"
#include "settings/ConfigScreen.h"
#include "settings/Settings.h"
#include "speech/SpeechInstallWindow.h"
#include "speech/SpeechTestWindow.h"
#include "speech/VoiceSection.h"

namespace vellaro {

namespace {

inline const QString kCaption = QStringLiteral("Orvane Software - Switch Accessible Vellaro");
}  // namespace

Vellaro::Vellaro(const Platform& platform, AppConfig config)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                           Qt::WindowCloseButtonHint),
      platform_(platform),
      config_(std::move(config)),
      sessionLog_(
          platform.clock, [] { return QDateTime::currentDateTime(); }, platform.folders.logs),
      loop_(platform.events, platform.clock),
      speech_(loggedSpeech_, options_),
      announcement_(speech_, loop_, state_),
      volume_(platform.mixer, platform.messages),
      playlists_(state_, platform.messages, platform.folders),
      importer_(platform.files, platform.messages, platform.probe, playlists_.store(), options_) {
    exposeScreensAsPanels();
    setObjectName(QStringLiteral("Vellaro"));
    // The program ends through quitProgram only. While a secondary window stands in for the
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
    sessionLog_.setEnabled(config_.logEnabled());
    buildPanels();
    connectMainMenu();
    settings_ = std::make_unique<Settings>(options_, *FrameSettings, *FrameLang, navigator_,
                                           platform_.messages, platform_.folders);
    connect(FrameMainMenu->CmdSettings, &QPushButton::clicked, settings_.get(),
            &Settings::openSettings);
    connect(FrameMainMenu->CmdLang, &QPushButton::clicked, settings_.get(),
            &Settings::openLanguage);
    connectVoice();
    settings_->setLoadButtonPictures([this] { FramePlayer->loadButtonPictures(); });
    connect(settings_.get(), &Settings::skinChanged, FramePlayer, &PlayerScreen::loadSkinPicture);
    const LoopContext context{.loop = loop_,
                              .state = state_,
                              .options = options_,
                              .switches = config_.switches(),
                              .log = sessionLog_,
                              .media = *MediaControl};
    scanner_ = std::make_unique<Scanner>(context, config_.sound(), speech_, *FramePlayer);
    transport_ =
        std::make_unique<Transport>(context, *FramePlayer, cdPlayer_, *settings_, programVolume_);
    exitConfirmation_ = std::make_unique<ExitConfirmation>(context, *FrameQuitYesNo, cdPlayer_,
                                                           speech_, navigator_);
    picker_ = std::make_unique<Picker>(context, *framePickPlaylist, *FramePlayer, cdPlayer_,
                                       speech_, announcement_, navigator_, platform_.messages,
                                       playlists_, [this] { session_->startPlayer(); });
    session_ =
        std::make_unique<PlaySession>(context,
                                      PlaySession::Seams{.cd = cdPlayer_,
                                                         .speech = speech_,
                                                         .announcement = announcement_,
                                                         .messages = platform_.messages,
                                                         .player = *FramePlayer,
                                                         .navigator = navigator_},
                                      PlaySession::Setup{.settings = *settings_,
                                                         .playerSettings = config_.player(),
                                                         .playlists = playlists_,
                                                         .kinds = entryKinds_,
                                                         .resume = resume_},
                                      PlaySession::Actions{.picker = *picker_,
                                                           .scanner = *scanner_,
                                                           .transport = *transport_,
                                                           .exitConfirmation = *exitConfirmation_});
    switchInput_ = std::make_unique<SwitchInput>(state_, platform_.clock, sessionLog_);
    switchInput_->setSurface(FramePlayer->surfaceWidgets());
    switchInput_->install();
    connectSwitches();
    connectConfigScreen();
    applyConfig();
    // Return presses the focused button of a carer's screen, as Space does. The Switch Settings
    // screen decides for itself, as the switches are tested there.
    for (QWidget* screen :
         QList<QWidget*>{FrameMainMenu, FrameSettings, FrameEditor, FrameSessionReport})
        pressButtonsWithReturn(screen);
    // Out of full screen the window manager frames the window where it stands, often without
    // moving it: the new frame is the only sign.
    new FrameExtentsWatch(*this, [this] { keepFillingScreen(); });
    // The pictures of the screens behind the main menu wait for their first paint; just after
    // the menu's own they are made ready, so that the first screen opened need not wait.
    new AfterFirstPaint(*FrameMainMenu, [this] {
        menuPainted_ = true;
        followVoiceSetting();
        for (PictureBox* picture : findChildren<PictureBox*>())
            picture->preparePicture();
        FrameSettings->drawThumbnails();
    });
}

void Vellaro::connectConfigScreen() {
    FrameConfig = new ConfigScreen(config_, makeConfigSections(), platform_.messages, this);
    openFromSettings(FrameSettings->CmdDisplaySound, FrameConfig, Screen::Config);
    // After the switch input, so that the chord's keys are seen before it sees them.
    chord_ = std::make_unique<CarerChord>(
        [this] { leaveFullScreen(); },
        [this] { return config_.switches().Switch1Keys + config_.switches().Switch2Keys; });
}

void Vellaro::connectSwitches() {
    // Presses that count once held long enough count inside the loops' waits.
    loop_.setTimedInput(switchInput_.get());
    platform_.joysticks.setButtonHandler([this](int button, bool down) {
        if (down)
            switchInput_->buttonDown(button);
        else
            switchInput_->buttonUp(button);
    });
    switchInput_->setCountObserver(
        [](int n) { EventTrace::note("accept", n == 1 ? "Switch1" : "Switch2"); });
    config_.onChange([this] { applyConfig(); });

    FrameSwitchSettings = new SwitchSettingsScreen(config_, *switchInput_, platform_.joysticks,
                                                   platform_.clock, platform_.messages, this);
    openFromSettings(FrameSettings->CmdSwitchSettings, FrameSwitchSettings, Screen::SwitchSettings);
}

template <typename CarerScreen>
void Vellaro::openFromSettings(QPushButton* button, CarerScreen* screen, Screen id) {
    screen->hide();
    navigator_.add(id, screen);
    connect(button, &QPushButton::clicked, this, [this, screen, id] {
        navigator_.hide(Screen::Settings);
        navigator_.showCentred(id);
        screen->open();
    });
    connect(screen, &CarerScreen::closed, this, [this, id] {
        navigator_.showCentred(Screen::Settings);
        navigator_.focusBack(Screen::Settings);
        navigator_.hide(id);
    });
}

void Vellaro::connectVoice() {
    // "Hear it" says the words heard most, those before each song's name.
    constexpr int songIntroWord = 12;
    FrameVoice = new VoiceSection(
        platform_.speech, [this] { return FrameLang->TextLang[songIntroWord]->text(); }, FrameLang);
    connect(FrameMainMenu->CmdLang, &QPushButton::clicked, FrameVoice,
            [this] { FrameVoice->load(config_); });
    // The words go to their file first; the voice goes to vellaro.conf with them.
    connect(FrameLang->CmdLangSave, &QPushButton::clicked, FrameVoice, [this] {
        if (!FrameVoice->save(config_))
            platform_.messages.show(QStringLiteral("The voice could not be saved in %1. It is "
                                                   "used until the program ends.")
                                        .arg(nameInMessage(config_.path())));
    });
}

void Vellaro::applyConfig() {
    switchInput_->setSettings(config_.switches());
    platform_.joysticks.setEnabled(config_.switches().Joystick);
    programVolume_.setSettings(config_.sound());
    FramePlayer->setVolumeButtons(config_.sound().VolumeButtons);
    if (menuPainted_)
        followVoiceSetting();
    FramePlayer->setMovieFillsScreen(config_.display().MovieFullScreen);
    // Turned off, the mode ends at once; turned on by the carer, it starts with the next Play.
    if (isVisible() && isFullScreen() && !fullScreenGuarded())
        fillScreen();
}

void Vellaro::followVoiceSetting() {
    // Listing the voices reads every voice file, about 13 ms: only when the setting is new,
    // and at the start not before the main menu has painted.
    if (appliedVoice_ == config_.speech().Voice)
        return;
    appliedVoice_ = config_.speech().Voice;
    platform_.speech.setVoice(VoiceSection::voiceInUse(config_, platform_.speech));
}

Vellaro::~Vellaro() {
    // It lets go of the switch input and the joysticks when it goes: before they do.
    delete FrameSwitchSettings;
    // The screens hold the engines and recorders that are members of this window (the player's
    // MediaControl lets go of the media engine as it goes): they go first, while those still stand.
    qDeleteAll(findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly));
}

void Vellaro::buildPanels() {
    // Created back to front, so each later panel lies in front of the earlier ones.
    FrameQuitYesNo = new ExitConfirmationPanel(platform_.folders, this);
    FrameMainMenu = new MainMenuPanel(platform_.folders, this);
    FrameEditor = new PlaylistEditor(state_, navigator_, platform_.messages, playlists_, *this,
                                     platform_.probe, platform_.files, this);
    framePickPlaylist = new PlaylistPickerPanel(this);
    FramePlayer = new PlayerScreen(loggedMedia_, platform_.folders, loop_, options_, this);
    FrameSettings = new SettingsScreen(platform_.folders, platform_.messages, this);
    FrameSessionReport = new SessionReportScreen(
        platform_.folders.logs, logSetting_, platform_.messages, platform_.files,
        [] { return QDate::currentDate(); }, this);
    FrameSessionReport->hide();

    QWidget* menu = FrameMainMenu;
    const MaintenanceParts parts{*menu, *FrameMainMenu->FrameFileButtons, navigator_,
                                 platform_.messages, playlists_};
    FrameNewPlaylistName = new NewPlaylistPanel(parts, state_, *FrameEditor);
    FrameModName = new ModifyPlaylistPanel(parts, state_, *FrameEditor);
    FrameCopyPlaylist = new CopyPlaylistPanel(parts);
    FrameDeletePlaylist = new DeletePlaylistPanel(parts);
    FrameLang = new LanguagePanel(menu);
    playlists_.setLists(FrameEditor->PlayList, FrameModName->ListModname,
                        FrameCopyPlaylist->ListCopyPlaylist,
                        FrameDeletePlaylist->ListDeletePlaylist);

    MediaControl = &FramePlayer->media();

    navigator_.add(Screen::MainMenu, FrameMainMenu);
    navigator_.add(Screen::Settings, FrameSettings);
    navigator_.add(Screen::Language, FrameLang);
    navigator_.add(Screen::Editor, FrameEditor);
    navigator_.add(Screen::Picker, framePickPlaylist);
    navigator_.add(Screen::Player, FramePlayer);
    navigator_.add(Screen::ExitQuestion, FrameQuitYesNo);
    navigator_.add(Screen::NewPlaylist, FrameNewPlaylistName);
    navigator_.add(Screen::ModifyPlaylist, FrameModName);
    navigator_.add(Screen::CopyPlaylist, FrameCopyPlaylist);
    navigator_.add(Screen::DeletePlaylist, FrameDeletePlaylist);
    navigator_.add(Screen::SessionReport, FrameSessionReport);
    navigator_.switchWithMainMenu(FrameMainMenu->CmdSessionReport);
    QList<QWidget*> menuButtons;
    for (QPushButton* b : FrameMainMenu->tabOrder())
        menuButtons.append(b);
    menuButtons.append(FrameMainMenu->CmdImportPlaylist);
    menuButtons.append(FrameSettings->CmdTestSpeech);
    menuButtons.append(FrameSettings->CmdInstallSpeech);
    navigator_.setMainMenuControls(
        menuButtons,
        {FrameMainMenu->ImLogo, FrameMainMenu->CmdSessionReport, FrameMainMenu->CmdImportPlaylist});
    navigator_.hide(Screen::MainMenu);
}

void Vellaro::connectMainMenu() {
    connect(FrameMainMenu->CmdImportPlaylist, &QPushButton::clicked, this,
            [this] { importer_.import(); });
    connect(FrameMainMenu->CmdNewPlaylist, &QPushButton::clicked, FrameNewPlaylistName,
            &NewPlaylistPanel::open);
    connect(FrameMainMenu->CmdEditPlaylist, &QPushButton::clicked, FrameModName,
            &ModifyPlaylistPanel::open);
    connect(FrameMainMenu->CmdCopyPlaylist, &QPushButton::clicked, FrameCopyPlaylist,
            &CopyPlaylistPanel::open);
    connect(FrameMainMenu->CmdDeletePlaylist, &QPushButton::clicked, FrameDeletePlaylist,
            &DeletePlaylistPanel::open);
    connect(FrameMainMenu->CmdPlayAll, &QPushButton::clicked, this, &Vellaro::playClicked);
    connect(FrameMainMenu->CmdUserGuide, &QPushButton::clicked, this, &Vellaro::openUserGuide);
    connect(FrameMainMenu->CmdSessionReport, &QPushButton::clicked, this,
            &Vellaro::openSessionReport);
    connect(FrameSessionReport, &SessionReportScreen::backClicked, this, [this] {
        navigator_.hide(Screen::SessionReport);
        navigator_.showMainMenu();
    });
    connect(FrameMainMenu->CmdQuit, &QPushButton::clicked, this, &Vellaro::quitProgram);
    connect(FrameSettings->CmdTestSpeech, &QPushButton::clicked, this, [this] {
        SpeechTestWindow::openNew(
            *this, [this] { secondaryWindowClosed(); }, platform_.speech);
    });
    connect(FrameSettings->CmdInstallSpeech, &QPushButton::clicked, this, [this] {
        SpeechInstallWindow::openNew(
            *this, [this] { secondaryWindowClosed(); }, platform_.speech.info(),
            platform_.messages);
    });
}

void Vellaro::openSessionReport() {
    navigator_.hide(Screen::MainMenu);
    FrameSessionReport->setGeometry(rect());
    navigator_.show(Screen::SessionReport);
    FrameSessionReport->raise();
    FrameSessionReport->open();
    navigator_.focusFirst(Screen::SessionReport);
    // The user was never interrupted when the log stopped; the carer hears of it here, once.
    if (sessionLog_.takeProblemNotice())
        platform_.messages.show(sessionLog_.problem());
}

QList<QWidget*> Vellaro::mainMenuButtons() const {
    return navigator_.mainMenuButtons();
}

bool Vellaro::load() {
    QScreen* screen = QGuiApplication::primaryScreen();
    // Counted in device pixels: a 1920 x 1080 tablet at 200 % has room enough once scaled.
    if (auto message =
            screenTooSmallMessage(screen->geometry().size() * screen->devicePixelRatio())) {
        platform_.messages.show(*message, MessageButtons::Ok, kScreenCheckTitle);
        platform_.exit.endProgram();
        return false;
    }
    volume_.openMixer();
    volume_.readVolume();
    return true;
}

QMargins Vellaro::frameMargins() const {
    // Known once the window manager has framed the shown window; none without one.
    return windowHandle() ? windowHandle()->frameMargins() : QMargins();
}

bool Vellaro::fullScreenGuarded() const {
    return config_.display().FullScreen && !carerLeftFullScreen_;
}

void Vellaro::leaveFullScreen() {
    if (!fullScreenGuarded())
        return;
    EventTrace::note("carer", "LeaveFullScreen");
    carerLeftFullScreen_ = true;
    // The playlist editor's fitted window stays; its return fills the screen, framed.
    if (isFullScreen())
        fillScreen();
    // A session running is given up, so the menu comes at once from wherever it stands.
    loop_.abandon();
}

void Vellaro::playClicked() {
    // A session started before the menu's first paint was followed up still speaks with it.
    followVoiceSetting();
    // The user's screens start: full screen again, where the mode is on.
    carerLeftFullScreen_ = false;
    if (fullScreenGuarded() && !isFullScreen())
        fillScreen();
    if (!loop_.runAbandonable([this] { session_->cmdPlayAllClick(); }))
        endCutSession();
    // The player's pictures had the focus; the menu takes it back where the session began.
    if (!FrameMainMenu->isHidden())
        navigator_.focusBack(Screen::MainMenu);
}

void Vellaro::endCutSession() {
    sessionLog_.sessionEnded();
    MediaControl->stop();
    if (state_.CdMode)
        cdPlayer_.stopAndClose();
    speech_.stopSpeech();
    FramePlayer->hidePauseBanner();
    navigator_.hide(Screen::ExitQuestion);
    navigator_.hide(Screen::Player);
    navigator_.hide(Screen::Picker);
    RunState& s = state_;
    s.Ending = SessionEnd::Over;
    s.QuitClicked = false;
    s.SwitchTab = false;
    s.SwitchSelect = false;
    navigator_.showCentred(Screen::MainMenu);
    navigator_.enableMainMenu();
}

void Vellaro::fillScreen() {
    if (fullScreenGuarded()) {
        // No frame, so no title bar, close box or minimise button for a stray touch.
        filledWithFrame_.reset();
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        // Without a window manager (a kiosk started by xinit) the full-screen state is only a
        // word: the window keeps the size it asks for, so it asks for the screen's.
        setGeometry(QGuiApplication::primaryScreen()->geometry());
        showFullScreen();
        return;
    }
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

void Vellaro::showAndActivate() {
    fillScreen();
    activate();
}

void Vellaro::secondaryWindowClosed() {
    // vellaro.conf is read again each time the main menu comes back, and before the window
    // fills the screen, so that full-screen mode is known first.
    config_.load();
    showAndActivate();
}

void Vellaro::activate() {
    state_.QuitClicked = false;
    playlists_.createDefaultPlaylists();
    FramePlayer->hideSkin();
    FrameSettings->placeSkinOptions();

    FrameEditor->move(twipsToPixels(1), twipsToPixels(1));
    navigator_.hide(Screen::Editor);
    navigator_.hide(Screen::Player);
    navigator_.hide(Screen::Picker);
    navigator_.showCentred(Screen::MainMenu);
    // The Settings screen stays in front when a window it opened closes. The main menu it
    // covers stays hidden, or its buttons would be in the Tab chain and read out behind it.
    const Screen front = FrameSettings->isHidden() ? Screen::MainMenu : Screen::Settings;
    if (front == Screen::Settings)
        navigator_.hide(Screen::MainMenu);

    state_.KeyReady = true;
    FrameMainMenu->applyTabOrder();
    settings_->loadOptions();
    FramePlayer->loadButtonPictures();
    navigator_.focusBack(front);

    // The gong waits for the media layer; a user who has gone on from the screen in front by
    // then is not interrupted by it.
    QPointer<QWidget> frontScreen =
        front == Screen::Settings ? static_cast<QWidget*>(FrameSettings) : FrameMainMenu;
    platform_.whenMediaReady([window = QPointer<Vellaro>(this), frontScreen] {
        if (!window || !frontScreen || frontScreen->isHidden())
            return;
        window->MediaControl->setFileName(
            window->platform_.folders.find(QStringLiteral("aobj_gong.wav")));
        window->MediaControl->play();
    });
}

void Vellaro::enableMainMenu() {
    navigator_.enableMainMenu();
}

void Vellaro::disableMainMenu() {
    navigator_.disableMainMenu();
}

void Vellaro::showMainMenu() {
    navigator_.showMainMenu();
}

void Vellaro::openUserGuide() {
    const QString guide = platform_.folders.find(QStringLiteral("aobj_user_guide.htm"));
    // Where the desktop has no program for it, the guide opens in a window of the program's own;
    // a guide that is not there is nothing to show. The answer may come late (the opener can
    // wait for the program it started): by then the main menu may have given way to another
    // screen, which the guide must not hide.
    platform_.shell.openDocument(guide, [window = QPointer<Vellaro>(this), guide] {
        if (window && window->FrameMainMenu->isVisible() && QFileInfo::exists(guide))
            UserGuideWindow::openNew(
                *window,
                [window] {
                    if (window)
                        window->secondaryWindowClosed();
                },
                guide);
    });
}

void Vellaro::quitProgram() {
    session_->keepWhereLeft();
    sessionLog_.sessionEnded();
    MediaControl->stop();
    if (state_.CdMode)
        cdPlayer_.stopAndClose();
    speech_.stopSpeech();
    volume_.restoreVolume();
    platform_.exit.endProgram();
}

void Vellaro::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    navigator_.recentre();
    FrameSessionReport->setGeometry(rect());
}

void Vellaro::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    keepFillingScreen();
}

void Vellaro::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange)
        return;
    // A window manager may still minimise a window without a minimise button.
    if (fullScreenGuarded() && (windowState() & Qt::WindowMinimized))
        showFullScreen();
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
    event->ignore();
    // In full-screen mode a close request can only be a stray one (there is no close box): the
    // carer leaves with the chord and ends with Quit. Otherwise the program ends here.
    if (fullScreenGuarded()) {
        EventTrace::note("close", "refused");
        return;
    }
    quitProgram();
}

}  // namespace vellaro
