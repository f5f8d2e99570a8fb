#pragma once

#include <QList>
#include <QtGlobal>
#include <array>

#include "base/TwipPlacement.h"
#include "platform/AppFolders.h"
#include "skins/Buttons.h"
#include "skins/PictureBox.h"
#include "skins/SongPicture.h"

namespace vellaro {

class MediaEngine;
class MediaPlayerControl;
class PollLoop;
struct Options;

// The player frame FramePlayer: the skin picture with the transport buttons, the song picture,
// the two song labels, the pause banner and the movie area on it, and the help line below.
// Every place is in twips from the top-left corner of PicSkin; the frame itself is placed in
// twips in the window.
class PlayerScreen final : public QFrame, public TwipPlacement {
    Q_OBJECT
  public:
    // The pictures are read from `appDir`; the layout follows `options`, whose buttons
    // showButtons trims for the direct modes; the media control plays through `media`.
    PlayerScreen(MediaEngine& media, const AppFolders& folders, PollLoop& loop, Options& options,
                 QWidget* parent);

    // The widgets of the screen. The loops work through the methods below; these are for the
    // screen's own code and for tests that look at what it shows.
    struct Parts {
        // The skin and everything that lies on it.
        PictureBox* PicSkin;
        PictureBox* PicButPause;
        PictureBox* PicButSkip;
        PictureBox* PicButReplay;
        PictureBox* PicButPrevious;
        PictureBox* PicButPlaylist;
        PictureBox* PicButChangeSkin;
        PictureBox* PicButQuit;
        PictureBox* PicButPauseOn;
        PictureBox* PicButSkipOn;
        PictureBox* PicButReplayOn;
        PictureBox* PicButPreviousOn;
        PictureBox* PicButPlaylistOn;
        PictureBox* PicButChangeSkinOn;
        PictureBox* PicButQuitOn;
        SongPicture* PicSong;
        TwipLabel* LabPlaying;
        TwipLabel* LabNextPlaying;
        // The entry's elapsed and total time, shown only where the carer asked for it.
        TwipLabel* LabTime;
        MediaPlayerControl* MediaControl;
        // The pause banner, teal, with its resume picture.
        TwipFrame* FramePaused;
        TwipLabel* LabPaused;
        PictureBox* PicPlayFromPause;
        // The help line, on the frame under the skin.
        TwipLabel* LabelKeys;
    };
    const Parts& parts() const { return parts_; }
    // The media control on the skin, which the window hands to the loops.
    MediaPlayerControl& media() const { return *parts_.MediaControl; }

    // Pictures, read from the application directory each time.
    void loadSkinPicture(qint16 skin);
    void loadButtonPictures();
    void raiseButtons();

    // The song arrangement and the movie arrangement.
    void layOutPlayer();
    void prepareMovieArea();
    void layOutMovie();
    void hideButtons();
    void restoreButtons();

    // What the play session asks of the player.
    // As the session starts: as wide as the skin with the help line's room below it, centred
    // at the top of a window `windowWidth` wide, the skin showing.
    void placeForSession(double windowWidth);
    // Over the whole window of that size, the skin in its middle and given the focus.
    void fillWindow(double width, double height);
    void hideSkin();
    // The help line across the bottom of the frame.
    void setHelpLine(const QString& text);
    void setCaptions(const QString& playing, const QString& nextPlaying);
    // The time line shows `text`; an empty text hides it.
    void setTimeLine(const QString& text);
    // A song shows the bars in the song arrangement; a movie shows in the movie area.
    void showSongPicture();
    void hideSongPicture();
    void showBars(const BarAnimation& bars);
    void showMovie();
    void hideMovie();
    void showPauseBanner();
    void hidePauseBanner();
    // A movie fills the whole player screen, the buttons on top of it.
    void setMovieFillsScreen(bool fills) { movieFillsScreen_ = fills; }

    // Which buttons show, and the highlight.
    // The volume buttons show from the next showButtons on (vellaro.conf's VolumeButtons).
    void setVolumeButtons(bool shown) { volumeButtons_ = shown; }
    void showButtons();
    void highlightButton(qint16 code);
    // Assistive technology follows the highlighted button again, once something else (the
    // skin's keyboard focus, the pause screen, the exit question) held its attention.
    void reportShownHighlight();

    // The pause banner's resume picture takes the focus, where it shows.
    void focusResumePicture();
    // Where the song picture lies, in twips on the skin.
    const TwipRect& songPictureGeometry() const;

    // The pictures of a button code.
    PictureBox* normalPicture(qint16 code) const;
    PictureBox* twinPicture(qint16 code) const;
    // The button pictures: the normal ones in code order, then their twins.
    std::array<PictureBox*, 2 * kLastButtonCode> buttonPictures() const;

    // The six controls whose mouse presses count as holding. Each press reaches only the control
    // it lands on: no control of the player passes mouse events on to its container.
    QList<QWidget*> surfaceWidgets() const;

  Q_SIGNALS:
    // `twin` is true for the highlighted picture of the button.
    void buttonClicked(int code, bool twin);
    void buttonHovered(int code, bool twin);
    void buttonFocused(int code, bool twin);
    void resumeClicked();
    void resumeHovered();
    void resumeFocused();

  private:
    PictureBox* makeButton(const char* name);
    void buildPauseBanner();
    void nameButtons();
    void buildLabels();
    void connectPictures();
    QString appFile(const QString& name) const;

    // The height kept free for the help line at the bottom of the window.
    double helpLineRoom() const;

    Parts parts_{};
    // From 1 in buttonPictures() order: whether each picture was visible at the last hideButtons.
    std::array<bool, 2 * kLastButtonCode + 1> buttonWasVisible_{};
    AppFolders folders_;
    PollLoop& loop_;
    Options& options_;
    // The movie arrangement: from layOutMovie to the next layOutPlayer.
    bool movieShowing_ = false;
    bool volumeButtons_ = false;
    bool movieFillsScreen_ = false;
    std::array<PictureBox*, kLastButtonCode + 1> normal_{};
    std::array<PictureBox*, kLastButtonCode + 1> twin_{};
};

}  // namespace vellaro
