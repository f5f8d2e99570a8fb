#pragma once

#include <QSizeF>
#include <QtGlobal>
#include <array>

#include "base/Twips.h"
#include "skins/Buttons.h"

namespace vellaro {

// One place per button code 1..7 (index 0 unused).
using ButtonPositions = std::array<TwipPoint, kButtonCount + 1>;

// The skin's size before a picture is loaded: the largest of the screens, the one the scale to
// fit makes fill the screen.
inline constexpr double kSkinWidth = 15030;
inline constexpr double kSkinHeight = 9600;

inline constexpr qint16 kButtonRowLeft = 4500;
inline constexpr qint16 kButtonRowTop = 1500;
// One more than the row's top, so the first row ends a twip above the skin's edge.
inline constexpr qint16 kMovieShift = kButtonRowTop + 1;

inline constexpr TwipRect kPicSongRect{4500, 4900, 6100, 4200};
inline constexpr double kMovieAreaWidth = 9787;
inline constexpr double kMovieAreaHeight = 7335;
inline constexpr double kMovieAreaTop = 2000;
inline constexpr double kLabPlayingWidth = 6000;
inline constexpr double kLabPlayingHeight = 345;
inline constexpr double kLabNextPlayingHeight = 345;
// The help line under the skin.
inline constexpr double kHelpLineHeight = 375;

// The calm dark display of every shipped skin, which holds the rows, the labels and the song
// picture: the drawings' kDisplay in twips (the layer below cannot be seen from here).
inline constexpr TwipRect kSkinDisplay{2460, 1380, 10110, 8010};

// Touch targets: with scaling on, each transport button is drawn this many times its design
// size, so that its height (its shorter side) is at least kMinTouchMillimetres on the screen;
// 1 unless set once at start-up, before the pictures are loaded.
inline constexpr double kMinTouchMillimetres = 15;
double buttonGrowth();
void setButtonGrowth(double factor);

// The growth that makes a button of the design's 810 twips kMinTouchMillimetres high on a
// screen of `physicalMillimetres` that shows `logicalPixels`, at twip scale `scale`. A screen
// whose size the window system does not know (nothing, or a diagonal under 4 inches) is taken
// as a 10-inch one of its shape: the smallest our users' tablets are, so the buttons are never
// too small there. No smaller than 1, and no larger than keeps both rows, the labels and the
// song picture inside kSkinDisplay.
double touchGrowth(QSizeF physicalMillimetres, QSizeF logicalPixels, double scale);
// The largest growth that keeps them there.
double largestButtonGrowth();

struct PlayerLayoutInput {
    double skinWidth = 0;
    // The size of the picture in PicButPause, which every button cell takes.
    double buttonWidth = 0;
    double buttonHeight = 0;
    // The height of the picture in PicButQuit, under which the labels go.
    double exitHeight = 0;
    ControlButtons controlBut{};
    // How many times their design size the buttons are (buttonGrowth): grown rows keep their
    // centre, and the song picture moves down as far as the labels need.
    double growth = 1;
    // Where the normal pictures are before this layout: a disabled button stays there.
    ButtonPositions previous{};
};

struct PlayerLayout {
    std::array<TwipPoint, kButtonCount + 1> slots{};  // 1..7: four in the first row, three below
    ButtonPositions buttons{};                        // the normal pictures
    ButtonPositions twins{};                          // each exactly over its normal picture
    TwipRect labPlaying;
    TwipRect labNextPlaying;
    TwipRect labTime;  // the entry's time, when the carer shows it: under the labels
    TwipRect picSong;
    TwipRect movieArea;
};

// The song arrangement: the enabled buttons packed into the slots in code order from slot 1,
// Exit in the slot after them.
PlayerLayout layOutPlayer(const PlayerLayoutInput& input);

// The time line in the movie arrangement: at the foot of the skin, under the movie area, where
// it covers the least of the picture (the labels' place lies inside the movie area).
TwipRect movieTimeLine(double skinWidth);

// The movie area's left edge, centred on the skin and keeping a half twip. `movieWidth` is the
// width the media control reports back after it was sized.
double movieAreaLeft(double skinWidth, double movieWidth);

// The movie arrangement: every picture moved up by kMovieShift, its left unchanged.
ButtonPositions shiftedForMovie(const ButtonPositions& positions);

}  // namespace vellaro
