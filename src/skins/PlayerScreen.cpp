#include "skins/PlayerScreen.h"

#include "base/Controls.h"
#include "media/MediaPlayerControl.h"
#include "platform/PollLoop.h"
#include "skins/Buttons.h"
#include "skins/MovieFill.h"
#include "skins/PictureFiles.h"
#include "skins/PlayerLayout.h"
#include "skins/PlayerStyle.h"

namespace vellaro {

namespace {

using Pictures = std::array<PictureBox*, kLastButtonCode + 1>;

// The help line is one of three label heights under the skin.
constexpr int kHelpLineHeights = 3;
// Where the frame stands while the session starts.
constexpr double kSessionTop = 10;

ButtonPositions placesOf(const Pictures& pictures) {
    ButtonPositions places{};
    for (int code = 1; code <= kLastButtonCode; ++code)
        places[code] = {pictures[code]->twipLeft(), pictures[code]->twipTop()};
    return places;
}

void placeAt(const Pictures& pictures, const ButtonPositions& places) {
    for (int code = 1; code <= kLastButtonCode; ++code)
        pictures[code]->moveInTwips(places[code].left, places[code].top);
}

}  // namespace

PlayerScreen::PlayerScreen(MediaEngine& media, const AppFolders& folders, PollLoop& loop,
                           Options& options, QWidget* parent)
    : QFrame(parent),
      TwipPlacement(static_cast<QFrame&>(*this)),
      folders_(folders),
      loop_(loop),
      options_(options) {
    setObjectName(QStringLiteral("FramePlayer"));
    setFrameShape(QFrame::NoFrame);
    setAttribute(Qt::WA_NoMousePropagation);
    paintBackground(this, Qt::black);
    resizeInTwips(kSkinWidth, 10000);
    hide();

    // Created back to front: the movie area lowest, then the song picture, the labels, the
    // pause banner, the normal pictures and their twins on top.
    PicSkin = new PictureBox(this, kSkinWidth, kSkinHeight);
    PicSkin->setObjectName(QStringLiteral("PicSkin"));
    PicSkin->setAccessibleName(QStringLiteral("Player skin"));
    MediaControl = new MediaPlayerControl(media, PicSkin);
    MediaControl->setAttribute(Qt::WA_NoMousePropagation);
    PicSong = new SongPicture(PicSkin);
    PicSong->setAccessibleName(QStringLiteral("Song picture"));
    PicSong->hide();
    buildLabels();
    buildPauseBanner();

    for (qint16 code = 1; code <= kLastButtonCode; ++code)
        normal_[code] = makeButton(buttonInfo(code).picture.data());
    for (qint16 code = 1; code <= kLastButtonCode; ++code)
        twin_[code] = makeButton(buttonInfo(code).twin.data());
    PicButPause = normal_[kButtonPause];
    PicButSkip = normal_[kButtonSkip];
    PicButReplay = normal_[kButtonReplay];
    PicButPrevious = normal_[kButtonPrevious];
    PicButPlaylist = normal_[kButtonChangePlaylist];
    PicButChangeSkin = normal_[kButtonChangeSkin];
    PicButQuit = normal_[kButtonExit];
    PicButPauseOn = twin_[kButtonPause];
    PicButSkipOn = twin_[kButtonSkip];
    PicButReplayOn = twin_[kButtonReplay];
    PicButPreviousOn = twin_[kButtonPrevious];
    PicButPlaylistOn = twin_[kButtonChangePlaylist];
    PicButChangeSkinOn = twin_[kButtonChangeSkin];
    PicButQuitOn = twin_[kButtonExit];

    LabelKeys = new TwipLabel(this);
    LabelKeys->setObjectName(QStringLiteral("LabelKeys"));
    styleHelpLine(LabelKeys);
    LabelKeys->resizeInTwips(kSkinWidth, kHelpLineHeight);

    connectPictures();
}

PictureBox* PlayerScreen::makeButton(const char* name) {
    auto* picture = new PictureBox(PicSkin);
    picture->setObjectName(QString::fromLatin1(name));
    picture->setAccessibleRole(QAccessible::Button);
    picture->hide();
    return picture;
}

void PlayerScreen::buildLabels() {
    LabPlaying = new TwipLabel(PicSkin);
    LabPlaying->setObjectName(QStringLiteral("LabPlaying"));
    LabNextPlaying = new TwipLabel(PicSkin);
    LabNextPlaying->setObjectName(QStringLiteral("LabNextPlaying"));
    LabTime = new TwipLabel(PicSkin);
    LabTime->setObjectName(QStringLiteral("LabTime"));
    LabTime->hide();
    for (TwipLabel* label : {LabPlaying, LabNextPlaying, LabTime})
        styleSongLabel(label);
    LabPlaying->resizeInTwips(kLabPlayingWidth, kLabPlayingHeight);
    LabNextPlaying->resizeInTwips(kLabPlayingWidth, kLabNextPlayingHeight);
    LabTime->resizeInTwips(kLabPlayingWidth, kLabPlayingHeight);
}

void PlayerScreen::buildPauseBanner() {
    FramePaused = new TwipFrame(PicSkin);
    FramePaused->setObjectName(QStringLiteral("FramePaused"));
    paintBackground(FramePaused, kPausedColour);
    FramePaused->resizeInTwips(kPausedWidth, kPausedHeight);
    FramePaused->hide();

    LabPaused = new TwipLabel(FramePaused);
    LabPaused->setObjectName(QStringLiteral("LabPaused"));
    LabPaused->setText(QStringLiteral("Vellaro Paused"));
    styleBannerText(LabPaused, Qt::black);
    LabPaused->setTwipGeometry(kPausedTextRect);

    PicPlayFromPause = new PictureBox(FramePaused);
    PicPlayFromPause->setObjectName(QStringLiteral("PicPlayFromPause"));
    PicPlayFromPause->setAccessibleRole(QAccessible::Button);
    PicPlayFromPause->moveInTwips(kPausedWidth - PictureBox::kDefaultWidth - kPausedMargin,
                                  (kPausedHeight - PictureBox::kDefaultHeight) / 2);
}

void PlayerScreen::connectPictures() {
    for (int code = 1; code <= kLastButtonCode; ++code) {
        for (bool twin : {false, true}) {
            PictureBox* picture = twin ? twin_[code] : normal_[code];
            connect(picture, &PictureBox::clicked, this,
                    [this, code, twin] { Q_EMIT buttonClicked(code, twin); });
            connect(picture, &PictureBox::pointerMoved, this,
                    [this, code, twin] { Q_EMIT buttonHovered(code, twin); });
            connect(picture, &PictureBox::focused, this,
                    [this, code, twin] { Q_EMIT buttonFocused(code, twin); });
        }
    }
    connect(PicPlayFromPause, &PictureBox::clicked, this, &PlayerScreen::resumeClicked);
    connect(PicPlayFromPause, &PictureBox::pointerMoved, this, &PlayerScreen::resumeHovered);
    connect(PicPlayFromPause, &PictureBox::focused, this, &PlayerScreen::resumeFocused);
    // Moving from a button onto the skin takes the focus off the button, so coming back to it
    // gives the button a fresh focus event.
    connect(PicSkin, &PictureBox::pointerMoved, this, [this] {
        if (PicSkin->isVisible())
            PicSkin->setFocus(Qt::MouseFocusReason);
    });
}

double PlayerScreen::helpLineRoom() const {
    // Scaled to fit, the skin fills the screen's height less the help line's, and the line goes
    // under it instead of over the skin's bottom; at the design size it stands where it always
    // has.
    return twipScale() != 1 ? LabelKeys->twipHeight() : 0;
}

QString PlayerScreen::appFile(const QString& name) const {
    return folders_.find(name);
}

void PlayerScreen::placeForSession(double windowWidth) {
    resizeInTwips(PicSkin->twipWidth(),
                  kHelpLineHeights * LabelKeys->twipHeight() + PicSkin->twipHeight());
    moveInTwips(centredOffset(windowWidth, twipWidth()), kSessionTop);
    PicSkin->moveInTwips(1, 1);
    PicSkin->show();
}

void PlayerScreen::fillWindow(double width, double height) {
    // The frame is black from its construction on; here it takes the whole window.
    moveInTwips(0, 0);
    resizeInTwips(width, height);
    PicSkin->moveInTwips(centredOffset(twipWidth(), PicSkin->twipWidth()),
                         centredOffset(twipHeight() - helpLineRoom(), PicSkin->twipHeight()));
    PicSkin->show();
    // The picker's list had the focus: a control of the hidden panels keeping it would still
    // take the switches' keys (a focused button clicks on Space).
    PicSkin->setFocus(Qt::OtherFocusReason);
    // The keyboard's focus on the skin is no highlight.
    reportShownHighlight();
}

void PlayerScreen::reportShownHighlight() {
    for (PictureBox* twin : twin_)
        if (twin && !twin->isHidden())
            twin->reportHighlight();
}

void PlayerScreen::hideSkin() {
    PicSkin->hide();
}

void PlayerScreen::setHelpLine(const QString& text) {
    LabelKeys->setText(text);
    const double room = helpLineRoom();
    LabelKeys->moveInTwips(
        0, twipHeight() - (room > 0 ? room : kHelpLineHeights * LabelKeys->twipHeight()));
    LabelKeys->setTwipWidth(twipWidth());
    LabelKeys->raise();
}

void PlayerScreen::setCaptions(const QString& playing, const QString& nextPlaying) {
    LabPlaying->setText(playing);
    LabNextPlaying->setText(nextPlaying);
}

void PlayerScreen::setTimeLine(const QString& text) {
    if (LabTime->text() != text)
        LabTime->setText(text);
    LabTime->setVisible(!text.isEmpty());
}

void PlayerScreen::showSongPicture() {
    MediaControl->hide();
    layOutPlayer();
    PicSong->raise();
    PicSong->clearBars();
    PicSong->show();
}

void PlayerScreen::hideSongPicture() {
    PicSong->hide();
}

void PlayerScreen::showBars(const BarAnimation& bars) {
    PicSong->showBars(bars);
}

void PlayerScreen::showMovie() {
    PicSong->hide();
    MediaControl->show();
    layOutMovie();
}

void PlayerScreen::hideMovie() {
    MediaControl->hide();
}

void PlayerScreen::showPauseBanner() {
    nameButtons();
    FramePaused->moveInTwips((PicSkin->twipWidth() - FramePaused->twipWidth()) / 2, 1);
    FramePaused->raise();
    FramePaused->show();
    PicPlayFromPause->reportHighlight();
}

void PlayerScreen::hidePauseBanner() {
    FramePaused->hide();
    reportShownHighlight();
}

PictureBox* PlayerScreen::normalPicture(qint16 code) const {
    Q_ASSERT(isButtonCode(code));
    return normal_[code];
}

PictureBox* PlayerScreen::twinPicture(qint16 code) const {
    Q_ASSERT(isButtonCode(code));
    return twin_[code];
}

std::array<PictureBox*, 2 * kLastButtonCode> PlayerScreen::buttonPictures() const {
    std::array<PictureBox*, 2 * kLastButtonCode> all{};
    for (int code = 1; code <= kLastButtonCode; ++code) {
        all[code - 1] = normal_[code];
        all[kLastButtonCode + code - 1] = twin_[code];
    }
    return all;
}

QList<QWidget*> PlayerScreen::surfaceWidgets() const {
    return {
        const_cast<PlayerScreen*>(this), PicSkin, PicSong, LabPlaying, LabNextPlaying, LabelKeys};
}

void PlayerScreen::loadSkinPicture(qint16 skin) {
    PicSkin->loadPicture(appFile(skinPictureFile(skin)));
}

void PlayerScreen::loadButtonPictures() {
    for (qint16 code = 1; code <= kLastButtonCode; ++code)
        normal_[code]->loadPicture(appFile(buttonPictureFile(code)));
    for (qint16 code = 1; code <= kLastButtonCode; ++code)
        twin_[code]->loadPicture(appFile(buttonTwinPictureFile(code)));
    // Grown for touch after each load, which gives a box its picture's own size.
    if (const double growth = buttonGrowth(); growth > 1)
        for (PictureBox* picture : buttonPictures())
            picture->resizeInTwips(picture->twipWidth() * growth, picture->twipHeight() * growth);
    PicPlayFromPause->loadPicture(appFile(playFromPausePictureFile()));
    layOutPlayer();
}

void PlayerScreen::raiseButtons() {
    for (PictureBox* picture : buttonPictures())
        picture->raise();
    loop_.yield();
}

void PlayerScreen::layOutPlayer() {
    const Options& options = options_;
    loadSkinPicture(options.Skin);
    movieShowing_ = false;
    LabPlaying->show();
    LabNextPlaying->show();
    ButtonRowLeft = kButtonRowLeft;
    ButtonRowTop = kButtonRowTop;

    returnMovieToSkin(*MediaControl, *PicSkin);
    // The control is sized first and its width read back, as the movie area is centred on it.
    MediaControl->setTwipWidth(kMovieAreaWidth);
    MediaControl->setTwipHeight(kMovieAreaHeight);
    MediaControl->setTwipLeft(movieAreaLeft(PicSkin->twipWidth(), MediaControl->twipWidth()));
    MediaControl->setTwipTop(kMovieAreaTop);

    PlayerLayoutInput in;
    in.skinWidth = PicSkin->twipWidth();
    in.buttonWidth = PicButPause->twipWidth();
    in.buttonHeight = PicButPause->twipHeight();
    in.exitHeight = PicButQuit->twipHeight();
    in.controlBut = options.ControlBut;
    in.growth = buttonGrowth();
    in.previous = placesOf(normal_);
    const PlayerLayout layout = vellaro::layOutPlayer(in);
    PicSong->setTwipGeometry(layout.picSong);
    placeAt(normal_, layout.buttons);
    placeAt(twin_, layout.twins);

    LabPlaying->moveInTwips(layout.labPlaying.left, layout.labPlaying.top);
    LabNextPlaying->setTwipWidth(LabPlaying->twipWidth());
    LabNextPlaying->moveInTwips(layout.labNextPlaying.left, layout.labNextPlaying.top);
    LabTime->moveInTwips(layout.labTime.left, layout.labTime.top);

    raiseButtons();
    loop_.yield();
}

void PlayerScreen::prepareMovieArea() {
    // The engine has no display switches of its own; what counts is that it never sizes itself.
    MediaControl->setAutoSize(false);
    layOutPlayer();
}

void PlayerScreen::layOutMovie() {
    PicSkin->loadPicture(QString());
    MovieShift = static_cast<qint16>(ButtonRowTop + 1);
    // Hidden while they move, so no picture is drawn at a place between the two arrangements.
    hideButtons();
    placeAt(normal_, shiftedForMovie(placesOf(normal_)));
    placeAt(twin_, shiftedForMovie(placesOf(twin_)));
    LabPlaying->hide();
    LabNextPlaying->hide();
    if (movieFillsScreen_)
        fillScreenWithMovie(*MediaControl, *PicSkin, *this);
    const TwipRect timeLine = movieTimeLine(PicSkin->twipWidth());
    LabTime->moveInTwips(timeLine.left, timeLine.top);
    movieShowing_ = true;
    restoreButtons();
    raiseButtons();
    loop_.yield();
}

void PlayerScreen::hideButtons() {
    ButtonWasVisible.fill(false);
    const auto pictures = buttonPictures();
    for (std::size_t i = 0; i < pictures.size(); ++i)
        ButtonWasVisible[i + 1] = !pictures[i]->isHidden();
    for (PictureBox* picture : pictures)
        picture->hide();
}

void PlayerScreen::restoreButtons() {
    const auto pictures = buttonPictures();
    for (std::size_t i = 0; i < pictures.size(); ++i)
        if (ButtonWasVisible[i + 1])
            pictures[i]->show();
}

void PlayerScreen::showButtons() {
    Options& options = options_;
    // Every scan step comes here: over a movie the labels would cover the picture.
    LabPlaying->setVisible(!movieShowing_);
    LabNextPlaying->setVisible(!movieShowing_);
    for (qint16 code = 1; code <= kLastButtonCode; ++code)
        twin_[code]->hide();
    hideDirectModeButtons(options.ControlBut, options.AccessMode);
    showVolumeButtons(options.ControlBut, volumeButtons_);
    for (qint16 code = 1; code <= kLastButtonCode; ++code)
        normal_[code]->setVisible(buttonShown(code, options.ControlBut));
    nameButtons();
}

void PlayerScreen::nameButtons() {
    // The carer's word for each button, as speech says it; the default where it is blank.
    const auto word = [this](int entry) {
        const QString& set = options_.LangText[entry];
        return set.trimmed().isEmpty() ? defaultWords()[entry] : set;
    };
    const auto name = [](QWidget* widget, const QString& text) {
        // Each change is announced to a screen reader: only real changes.
        if (widget->accessibleName() != text)
            widget->setAccessibleName(text);
    };
    for (qint16 code = 1; code <= kLastButtonCode; ++code) {
        name(normal_[code], word(buttonInfo(code).word));
        name(twin_[code], word(buttonInfo(code).word));
    }
    name(PicPlayFromPause, word(kResumeWord));
}

void PlayerScreen::highlightButton(qint16 code) {
    showButtons();
    twinPicture(code)->show();
    twinPicture(code)->reportHighlight();
}

}  // namespace vellaro
