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

using Pictures = std::array<PictureBox*, kButtonCount + 1>;

// The help line is one of three label heights under the skin.
constexpr int kHelpLineHeights = 3;
// Where the frame stands while the session starts.
constexpr double kSessionTop = 10;

ButtonPositions placesOf(const Pictures& pictures) {
    ButtonPositions places{};
    for (int code = 1; code <= kButtonCount; ++code)
        places[code] = {pictures[code]->Left(), pictures[code]->Top()};
    return places;
}

void placeAt(const Pictures& pictures, const ButtonPositions& places) {
    for (int code = 1; code <= kButtonCount; ++code)
        pictures[code]->Move(places[code].left, places[code].top);
}

}  // namespace

PlayerScreen::PlayerScreen(MediaEngine& media, const QString& appDir, PollLoop& loop,
                           Options& options, QWidget* parent)
    : QFrame(parent),
      TwipPlacement(static_cast<QFrame&>(*this)),
      appDir_(appDir),
      loop_(loop),
      options_(options) {
    setObjectName(QStringLiteral("FramePlayer"));
    setFrameShape(QFrame::NoFrame);
    setAttribute(Qt::WA_NoMousePropagation);
    paintBackground(this, Qt::black);
    Resize(kSkinWidth, 10000);
    hide();

    // Created back to front: the movie area lowest, then the song picture, the labels, the
    // pause banner, the normal pictures and their twins on top.
    PicSkin = new PictureBox(this, kSkinWidth, kSkinHeight);
    PicSkin->setObjectName(QStringLiteral("PicSkin"));
    PicSkin->setAccessibleName(QStringLiteral("Player skin"));
    MP1 = new MediaPlayerControl(media, PicSkin);
    MP1->setAttribute(Qt::WA_NoMousePropagation);
    PicSong = new SongPicture(PicSkin);
    PicSong->setAccessibleName(QStringLiteral("Song picture"));
    PicSong->hide();
    buildLabels();
    buildPauseBanner();

    for (qint16 code = 1; code <= kButtonCount; ++code)
        normal_[code] = makeButton(buttonInfo(code).picture.data());
    for (qint16 code = 1; code <= kButtonCount; ++code)
        twin_[code] = makeButton(buttonInfo(code).twin.data());
    PicButPause = normal_[kButtonPause];
    PicButSkip = normal_[kButtonSkip];
    PicButRewind = normal_[kButtonReplay];
    PicButPrevious = normal_[kButtonPrevious];
    PicButPlaylist = normal_[kButtonChangePlaylist];
    PicButChangeSkin = normal_[kButtonChangeSkin];
    PicButQuit = normal_[kButtonExit];
    PicButPauseOn = twin_[kButtonPause];
    PicButSkipOn = twin_[kButtonSkip];
    PicButRewindOn = twin_[kButtonReplay];
    PicButPreviousOn = twin_[kButtonPrevious];
    PicButPlaylistOn = twin_[kButtonChangePlaylist];
    PicButChangeSkinOn = twin_[kButtonChangeSkin];
    PicButQuitOn = twin_[kButtonExit];

    LabelKeys = new TwipLabel(this);
    LabelKeys->setObjectName(QStringLiteral("LabelKeys"));
    styleHelpLine(LabelKeys);
    LabelKeys->Resize(kSkinWidth, kHelpLineHeight);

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
    LabPlaying->Resize(kLabPlayingWidth, kLabPlayingHeight);
    LabNextPlaying->Resize(kLabPlayingWidth, kLabNextPlayingHeight);
    LabTime->Resize(kLabPlayingWidth, kLabPlayingHeight);
}

void PlayerScreen::buildPauseBanner() {
    FramePaused = new TwipFrame(PicSkin);
    FramePaused->setObjectName(QStringLiteral("FramePaused"));
    paintBackground(FramePaused, kPausedColour);
    FramePaused->Resize(kPausedWidth, kPausedHeight);
    FramePaused->hide();

    Label5 = new TwipLabel(FramePaused);
    Label5->setObjectName(QStringLiteral("Label5"));
    Label5->setText(QStringLiteral("Vellaro Paused"));
    styleBannerText(Label5, Qt::black);
    Label5->SetGeometry(kPausedTextRect);

    PicPlayFromPause = new PictureBox(FramePaused);
    PicPlayFromPause->setObjectName(QStringLiteral("PicPlayFromPause"));
    PicPlayFromPause->setAccessibleRole(QAccessible::Button);
    PicPlayFromPause->Move(kPausedWidth - PictureBox::kDefaultWidth - kPausedMargin,
                           (kPausedHeight - PictureBox::kDefaultHeight) / 2);
}

void PlayerScreen::connectPictures() {
    for (int code = 1; code <= kButtonCount; ++code) {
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
    return twipScale() != 1 ? LabelKeys->Height() : 0;
}

QString PlayerScreen::appFile(const QString& name) const {
    return appDir_ + QLatin1Char('/') + name;
}

void PlayerScreen::PlaceForSession(double windowWidth) {
    Resize(PicSkin->Width(), kHelpLineHeights * LabelKeys->Height() + PicSkin->Height());
    Move(centredOffset(windowWidth, Width()), kSessionTop);
    PicSkin->Move(1, 1);
    PicSkin->show();
}

void PlayerScreen::FillWindow(double width, double height) {
    // The frame is black from its construction on; here it takes the whole window.
    Move(0, 0);
    Resize(width, height);
    PicSkin->Move(centredOffset(Width(), PicSkin->Width()),
                  centredOffset(Height() - helpLineRoom(), PicSkin->Height()));
    PicSkin->show();
    // The picker's list had the focus: a control of the hidden panels keeping it would still
    // take the switches' keys (a focused button clicks on Space).
    PicSkin->setFocus(Qt::OtherFocusReason);
}

void PlayerScreen::HideSkin() {
    PicSkin->hide();
}

void PlayerScreen::SetHelpLine(const QString& text) {
    LabelKeys->setText(text);
    const double room = helpLineRoom();
    LabelKeys->Move(0, Height() - (room > 0 ? room : kHelpLineHeights * LabelKeys->Height()));
    LabelKeys->SetWidth(Width());
    LabelKeys->raise();
}

void PlayerScreen::SetCaptions(const QString& playing, const QString& nextPlaying) {
    LabPlaying->setText(playing);
    LabNextPlaying->setText(nextPlaying);
}

void PlayerScreen::SetTimeLine(const QString& text) {
    if (LabTime->text() != text)
        LabTime->setText(text);
    LabTime->setVisible(!text.isEmpty());
}

void PlayerScreen::ShowSongPicture() {
    MP1->hide();
    LayOutPlayer();
    PicSong->raise();
    PicSong->ClearBars();
    PicSong->show();
}

void PlayerScreen::HideSongPicture() {
    PicSong->hide();
}

void PlayerScreen::ShowBars(const BarAnimation& bars) {
    PicSong->ShowBars(bars);
}

void PlayerScreen::ShowMovie() {
    PicSong->hide();
    MP1->show();
    LayOutMovie();
}

void PlayerScreen::HideMovie() {
    MP1->hide();
}

void PlayerScreen::ShowPauseBanner() {
    nameButtons();
    FramePaused->Move((PicSkin->Width() - FramePaused->Width()) / 2, 1);
    FramePaused->raise();
    FramePaused->show();
}

void PlayerScreen::HidePauseBanner() {
    FramePaused->hide();
}

PictureBox* PlayerScreen::normalPicture(qint16 code) const {
    Q_ASSERT(isButtonCode(code));
    return normal_[code];
}

PictureBox* PlayerScreen::twinPicture(qint16 code) const {
    Q_ASSERT(isButtonCode(code));
    return twin_[code];
}

std::array<PictureBox*, 2 * kButtonCount> PlayerScreen::buttonPictures() const {
    std::array<PictureBox*, 2 * kButtonCount> all{};
    for (int code = 1; code <= kButtonCount; ++code) {
        all[code - 1] = normal_[code];
        all[kButtonCount + code - 1] = twin_[code];
    }
    return all;
}

QList<QWidget*> PlayerScreen::surfaceWidgets() const {
    return {
        const_cast<PlayerScreen*>(this), PicSkin, PicSong, LabPlaying, LabNextPlaying, LabelKeys};
}

void PlayerScreen::LoadSkinPicture(qint16 skin) {
    PicSkin->LoadPicture(appFile(skinPictureFile(skin)));
}

void PlayerScreen::LoadButtonPictures() {
    for (qint16 code = 1; code <= kButtonCount; ++code)
        normal_[code]->LoadPicture(appFile(buttonPictureFile(code)));
    for (qint16 code = 1; code <= kButtonCount; ++code)
        twin_[code]->LoadPicture(appFile(buttonTwinPictureFile(code)));
    // Grown for touch after each load, which gives a box its picture's own size.
    if (const double growth = buttonGrowth(); growth > 1)
        for (PictureBox* picture : buttonPictures())
            picture->Resize(picture->Width() * growth, picture->Height() * growth);
    PicPlayFromPause->LoadPicture(appFile(playFromPausePictureFile()));
    LayOutPlayer();
}

void PlayerScreen::RaiseButtons() {
    for (PictureBox* picture : buttonPictures())
        picture->raise();
    loop_.Yield();
}

void PlayerScreen::LayOutPlayer() {
    const Options& options = options_;
    LoadSkinPicture(options.Skin);
    movieShowing_ = false;
    LabPlaying->show();
    LabNextPlaying->show();
    ButtonRowLeft = kButtonRowLeft;
    ButtonRowTop = kButtonRowTop;

    returnMovieToSkin(*MP1, *PicSkin);
    // The control is sized first and its width read back, as the movie area is centred on it.
    MP1->SetWidth(kMovieAreaWidth);
    MP1->SetHeight(kMovieAreaHeight);
    MP1->SetLeft(movieAreaLeft(PicSkin->Width(), MP1->Width()));
    MP1->SetTop(kMovieAreaTop);

    PlayerLayoutInput in;
    in.skinWidth = PicSkin->Width();
    in.buttonWidth = PicButPause->Width();
    in.buttonHeight = PicButPause->Height();
    in.exitHeight = PicButQuit->Height();
    in.controlBut = options.ControlBut;
    in.growth = buttonGrowth();
    in.previous = placesOf(normal_);
    const PlayerLayout layout = layOutPlayer(in);
    PicSong->SetGeometry(layout.picSong);
    placeAt(normal_, layout.buttons);
    placeAt(twin_, layout.twins);

    LabPlaying->Move(layout.labPlaying.left, layout.labPlaying.top);
    LabNextPlaying->SetWidth(LabPlaying->Width());
    LabNextPlaying->Move(layout.labNextPlaying.left, layout.labNextPlaying.top);
    LabTime->Move(layout.labTime.left, layout.labTime.top);

    RaiseButtons();
    loop_.Yield();
}

void PlayerScreen::PrepareMovieArea() {
    // The engine has no display switches of its own; what counts is that it never sizes itself.
    MP1->SetAutoSize(false);
    LayOutPlayer();
}

void PlayerScreen::LayOutMovie() {
    PicSkin->LoadPicture(QString());
    MovieShift = static_cast<qint16>(ButtonRowTop + 1);
    // Hidden while they move, so no picture is drawn at a place between the two arrangements.
    HideButtons();
    placeAt(normal_, shiftedForMovie(placesOf(normal_)));
    placeAt(twin_, shiftedForMovie(placesOf(twin_)));
    LabPlaying->hide();
    LabNextPlaying->hide();
    if (movieFillsScreen_)
        fillScreenWithMovie(*MP1, *PicSkin, *this);
    const TwipRect timeLine = movieTimeLine(PicSkin->Width());
    LabTime->Move(timeLine.left, timeLine.top);
    movieShowing_ = true;
    RestoreButtons();
    RaiseButtons();
    loop_.Yield();
}

void PlayerScreen::HideButtons() {
    ButtonWasVisible.fill(0);
    const auto pictures = buttonPictures();
    for (std::size_t i = 0; i < pictures.size(); ++i)
        ButtonWasVisible[i + 1] = pictures[i]->isHidden() ? 0 : 1;
    for (PictureBox* picture : pictures)
        picture->hide();
}

void PlayerScreen::RestoreButtons() {
    const auto pictures = buttonPictures();
    for (std::size_t i = 0; i < pictures.size(); ++i)
        if (ButtonWasVisible[i + 1] == 1)
            pictures[i]->show();
}

void PlayerScreen::ShowButtons() {
    Options& options = options_;
    // Every scan step comes here: over a movie the labels would cover the picture.
    LabPlaying->setVisible(!movieShowing_);
    LabNextPlaying->setVisible(!movieShowing_);
    for (qint16 code = 1; code <= kButtonCount; ++code)
        twin_[code]->hide();
    hideDirectModeButtons(options.ControlBut, options.ScanType);
    for (qint16 code = 1; code < kButtonExit; ++code)
        normal_[code]->setVisible(buttonShown(code, options.ControlBut));
    PicButQuit->show();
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
    for (qint16 code = 1; code <= kButtonCount; ++code) {
        name(normal_[code], word(buttonInfo(code).word));
        name(twin_[code], word(buttonInfo(code).word));
    }
    name(PicPlayFromPause, word(kResumeWord));
}

void PlayerScreen::HighlightButton(qint16 code) {
    ShowButtons();
    twinPicture(code)->show();
}

}  // namespace vellaro
