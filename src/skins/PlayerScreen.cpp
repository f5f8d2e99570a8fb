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
    parts_.PicSkin = new PictureBox(this, kSkinWidth, kSkinHeight);
    parts_.PicSkin->setObjectName(QStringLiteral("PicSkin"));
    parts_.PicSkin->setAccessibleName(QStringLiteral("Player skin"));
    parts_.MediaControl = new MediaPlayerControl(media, parts_.PicSkin);
    parts_.MediaControl->setAttribute(Qt::WA_NoMousePropagation);
    parts_.PicSong = new SongPicture(parts_.PicSkin);
    parts_.PicSong->setAccessibleName(QStringLiteral("Song picture"));
    parts_.PicSong->hide();
    buildLabels();
    buildPauseBanner();

    for (qint16 code = 1; code <= kLastButtonCode; ++code)
        normal_[code] = makeButton(buttonInfo(code).picture.data());
    for (qint16 code = 1; code <= kLastButtonCode; ++code)
        twin_[code] = makeButton(buttonInfo(code).twin.data());
    parts_.PicButPause = normal_[kButtonPause];
    parts_.PicButSkip = normal_[kButtonSkip];
    parts_.PicButReplay = normal_[kButtonReplay];
    parts_.PicButPrevious = normal_[kButtonPrevious];
    parts_.PicButPlaylist = normal_[kButtonChangePlaylist];
    parts_.PicButChangeSkin = normal_[kButtonChangeSkin];
    parts_.PicButQuit = normal_[kButtonExit];
    parts_.PicButPauseOn = twin_[kButtonPause];
    parts_.PicButSkipOn = twin_[kButtonSkip];
    parts_.PicButReplayOn = twin_[kButtonReplay];
    parts_.PicButPreviousOn = twin_[kButtonPrevious];
    parts_.PicButPlaylistOn = twin_[kButtonChangePlaylist];
    parts_.PicButChangeSkinOn = twin_[kButtonChangeSkin];
    parts_.PicButQuitOn = twin_[kButtonExit];

    parts_.LabelKeys = new TwipLabel(this);
    parts_.LabelKeys->setObjectName(QStringLiteral("LabelKeys"));
    styleHelpLine(parts_.LabelKeys);
    parts_.LabelKeys->resizeInTwips(kSkinWidth, kHelpLineHeight);

    connectPictures();
}

PictureBox* PlayerScreen::makeButton(const char* name) {
    auto* picture = new PictureBox(parts_.PicSkin);
    picture->setObjectName(QString::fromLatin1(name));
    picture->setAccessibleRole(QAccessible::Button);
    picture->hide();
    return picture;
}

void PlayerScreen::buildLabels() {
    parts_.LabPlaying = new TwipLabel(parts_.PicSkin);
    parts_.LabPlaying->setObjectName(QStringLiteral("LabPlaying"));
    parts_.LabNextPlaying = new TwipLabel(parts_.PicSkin);
    parts_.LabNextPlaying->setObjectName(QStringLiteral("LabNextPlaying"));
    parts_.LabTime = new TwipLabel(parts_.PicSkin);
    parts_.LabTime->setObjectName(QStringLiteral("LabTime"));
    parts_.LabTime->hide();
    for (TwipLabel* label : {parts_.LabPlaying, parts_.LabNextPlaying, parts_.LabTime})
        styleSongLabel(label);
    parts_.LabPlaying->resizeInTwips(kLabPlayingWidth, kLabPlayingHeight);
    parts_.LabNextPlaying->resizeInTwips(kLabPlayingWidth, kLabNextPlayingHeight);
    parts_.LabTime->resizeInTwips(kLabPlayingWidth, kLabPlayingHeight);
}

void PlayerScreen::buildPauseBanner() {
    parts_.FramePaused = new TwipFrame(parts_.PicSkin);
    parts_.FramePaused->setObjectName(QStringLiteral("FramePaused"));
    paintBackground(parts_.FramePaused, kPausedColour);
    parts_.FramePaused->resizeInTwips(kPausedWidth, kPausedHeight);
    parts_.FramePaused->hide();

    parts_.LabPaused = new TwipLabel(parts_.FramePaused);
    parts_.LabPaused->setObjectName(QStringLiteral("LabPaused"));
    parts_.LabPaused->setText(QStringLiteral("Vellaro Paused"));
    styleBannerText(parts_.LabPaused, Qt::black);
    parts_.LabPaused->setTwipGeometry(kPausedTextRect);

    parts_.PicPlayFromPause = new PictureBox(parts_.FramePaused);
    parts_.PicPlayFromPause->setObjectName(QStringLiteral("PicPlayFromPause"));
    parts_.PicPlayFromPause->setAccessibleRole(QAccessible::Button);
    parts_.PicPlayFromPause->moveInTwips(kPausedWidth - PictureBox::kDefaultWidth - kPausedMargin,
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
    connect(parts_.PicPlayFromPause, &PictureBox::clicked, this, &PlayerScreen::resumeClicked);
    connect(parts_.PicPlayFromPause, &PictureBox::pointerMoved, this, &PlayerScreen::resumeHovered);
    connect(parts_.PicPlayFromPause, &PictureBox::focused, this, &PlayerScreen::resumeFocused);
    // Moving from a button onto the skin takes the focus off the button, so coming back to it
    // gives the button a fresh focus event.
    connect(parts_.PicSkin, &PictureBox::pointerMoved, this, [this] {
        if (parts_.PicSkin->isVisible())
            parts_.PicSkin->setFocus(Qt::MouseFocusReason);
    });
}

double PlayerScreen::helpLineRoom() const {
    // Scaled to fit, the skin fills the screen's height less the help line's, and the line goes
    // under it instead of over the skin's bottom; at the design size it stands where it always
    // has.
    return twipScale() != 1 ? parts_.LabelKeys->twipHeight() : 0;
}

QString PlayerScreen::appFile(const QString& name) const {
    return folders_.find(name);
}

void PlayerScreen::placeForSession(double windowWidth) {
    resizeInTwips(parts_.PicSkin->twipWidth(),
                  kHelpLineHeights * parts_.LabelKeys->twipHeight() + parts_.PicSkin->twipHeight());
    moveInTwips(centredOffset(windowWidth, twipWidth()), kSessionTop);
    parts_.PicSkin->moveInTwips(1, 1);
    parts_.PicSkin->show();
}

void PlayerScreen::fillWindow(double width, double height) {
    // The frame is black from its construction on; here it takes the whole window.
    moveInTwips(0, 0);
    resizeInTwips(width, height);
    parts_.PicSkin->moveInTwips(
        centredOffset(twipWidth(), parts_.PicSkin->twipWidth()),
        centredOffset(twipHeight() - helpLineRoom(), parts_.PicSkin->twipHeight()));
    parts_.PicSkin->show();
    // The picker's list had the focus: a control of the hidden panels keeping it would still
    // take the switches' keys (a focused button clicks on Space).
    parts_.PicSkin->setFocus(Qt::OtherFocusReason);
    // The keyboard's focus on the skin is no highlight.
    reportShownHighlight();
}

void PlayerScreen::reportShownHighlight() {
    for (PictureBox* twin : twin_)
        if (twin && !twin->isHidden())
            twin->reportHighlight();
}

void PlayerScreen::hideSkin() {
    parts_.PicSkin->hide();
}

void PlayerScreen::setHelpLine(const QString& text) {
    parts_.LabelKeys->setText(text);
    const double room = helpLineRoom();
    parts_.LabelKeys->moveInTwips(
        0, twipHeight() - (room > 0 ? room : kHelpLineHeights * parts_.LabelKeys->twipHeight()));
    parts_.LabelKeys->setTwipWidth(twipWidth());
    parts_.LabelKeys->raise();
}

void PlayerScreen::setCaptions(const QString& playing, const QString& nextPlaying) {
    parts_.LabPlaying->setText(playing);
    parts_.LabNextPlaying->setText(nextPlaying);
}

void PlayerScreen::setTimeLine(const QString& text) {
    if (parts_.LabTime->text() != text)
        parts_.LabTime->setText(text);
    parts_.LabTime->setVisible(!text.isEmpty());
}

void PlayerScreen::showSongPicture() {
    parts_.MediaControl->hide();
    layOutPlayer();
    parts_.PicSong->raise();
    parts_.PicSong->clearBars();
    parts_.PicSong->show();
}

void PlayerScreen::hideSongPicture() {
    parts_.PicSong->hide();
}

void PlayerScreen::showBars(const BarAnimation& bars) {
    parts_.PicSong->showBars(bars);
}

void PlayerScreen::showMovie() {
    parts_.PicSong->hide();
    parts_.MediaControl->show();
    layOutMovie();
}

void PlayerScreen::hideMovie() {
    parts_.MediaControl->hide();
}

void PlayerScreen::showPauseBanner() {
    nameButtons();
    parts_.FramePaused->moveInTwips(
        (parts_.PicSkin->twipWidth() - parts_.FramePaused->twipWidth()) / 2, 1);
    parts_.FramePaused->raise();
    parts_.FramePaused->show();
    parts_.PicPlayFromPause->reportHighlight();
}

void PlayerScreen::hidePauseBanner() {
    parts_.FramePaused->hide();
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
    return {const_cast<PlayerScreen*>(this), parts_.PicSkin,  parts_.PicSong, parts_.LabPlaying,
            parts_.LabNextPlaying,           parts_.LabelKeys};
}

void PlayerScreen::loadSkinPicture(qint16 skin) {
    parts_.PicSkin->loadPicture(appFile(skinPictureFile(skin)));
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
    parts_.PicPlayFromPause->loadPicture(appFile(playFromPausePictureFile()));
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
    parts_.LabPlaying->show();
    parts_.LabNextPlaying->show();

    returnMovieToSkin(*parts_.MediaControl, *parts_.PicSkin);
    // The control is sized first and its width read back, as the movie area is centred on it.
    parts_.MediaControl->setTwipWidth(kMovieAreaWidth);
    parts_.MediaControl->setTwipHeight(kMovieAreaHeight);
    parts_.MediaControl->setTwipLeft(
        movieAreaLeft(parts_.PicSkin->twipWidth(), parts_.MediaControl->twipWidth()));
    parts_.MediaControl->setTwipTop(kMovieAreaTop);

    PlayerLayoutInput in;
    in.skinWidth = parts_.PicSkin->twipWidth();
    in.buttonWidth = parts_.PicButPause->twipWidth();
    in.buttonHeight = parts_.PicButPause->twipHeight();
    in.exitHeight = parts_.PicButQuit->twipHeight();
    in.controlBut = options.ControlBut;
    in.growth = buttonGrowth();
    in.previous = placesOf(normal_);
    const PlayerLayout layout = vellaro::layOutPlayer(in);
    parts_.PicSong->setTwipGeometry(layout.picSong);
    placeAt(normal_, layout.buttons);
    placeAt(twin_, layout.twins);

    parts_.LabPlaying->moveInTwips(layout.labPlaying.left, layout.labPlaying.top);
    parts_.LabNextPlaying->setTwipWidth(parts_.LabPlaying->twipWidth());
    parts_.LabNextPlaying->moveInTwips(layout.labNextPlaying.left, layout.labNextPlaying.top);
    parts_.LabTime->moveInTwips(layout.labTime.left, layout.labTime.top);

    raiseButtons();
    loop_.yield();
}

void PlayerScreen::prepareMovieArea() {
    // The engine has no display switches of its own; what counts is that it never sizes itself.
    parts_.MediaControl->setAutoSize(false);
    layOutPlayer();
}

void PlayerScreen::layOutMovie() {
    parts_.PicSkin->loadPicture(QString());
    // Hidden while they move, so no picture is drawn at a place between the two arrangements.
    hideButtons();
    placeAt(normal_, shiftedForMovie(placesOf(normal_)));
    placeAt(twin_, shiftedForMovie(placesOf(twin_)));
    parts_.LabPlaying->hide();
    parts_.LabNextPlaying->hide();
    if (movieFillsScreen_)
        fillScreenWithMovie(*parts_.MediaControl, *parts_.PicSkin, *this);
    const TwipRect timeLine = movieTimeLine(parts_.PicSkin->twipWidth());
    parts_.LabTime->moveInTwips(timeLine.left, timeLine.top);
    movieShowing_ = true;
    restoreButtons();
    raiseButtons();
    loop_.yield();
}

void PlayerScreen::focusResumePicture() {
    if (parts_.PicPlayFromPause->isVisible())
        parts_.PicPlayFromPause->setFocus(Qt::MouseFocusReason);
}

const TwipRect& PlayerScreen::songPictureGeometry() const {
    return parts_.PicSong->twipGeometry();
}

void PlayerScreen::hideButtons() {
    buttonWasVisible_.fill(false);
    const auto pictures = buttonPictures();
    for (std::size_t i = 0; i < pictures.size(); ++i)
        buttonWasVisible_[i + 1] = !pictures[i]->isHidden();
    for (PictureBox* picture : pictures)
        picture->hide();
}

void PlayerScreen::restoreButtons() {
    const auto pictures = buttonPictures();
    for (std::size_t i = 0; i < pictures.size(); ++i)
        if (buttonWasVisible_[i + 1])
            pictures[i]->show();
}

void PlayerScreen::showButtons() {
    Options& options = options_;
    // Every scan step comes here: over a movie the labels would cover the picture.
    parts_.LabPlaying->setVisible(!movieShowing_);
    parts_.LabNextPlaying->setVisible(!movieShowing_);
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
    name(parts_.PicPlayFromPause, word(kResumeWord));
}

void PlayerScreen::highlightButton(qint16 code) {
    showButtons();
    twinPicture(code)->show();
    twinPicture(code)->reportHighlight();
}

}  // namespace vellaro
