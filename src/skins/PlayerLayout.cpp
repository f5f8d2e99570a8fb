#include "skins/PlayerLayout.h"

#include <cmath>

#include "skins/Buttons.h"

namespace vellaro {

namespace {
constexpr double kCellGap = 100;
constexpr double kRowGap = 200;
constexpr double kLabelGap = 200;
constexpr double kLabelSpacing = 10;
constexpr int kFirstRowSlots = 4;

// The slots hold whole twips: nearest, an exact half to the even neighbour.
double whole(double value) {
    return std::nearbyint(value);
}

std::array<TwipPoint, kButtonCount + 1> slotPositions(double w, double h) {
    std::array<TwipPoint, kButtonCount + 1> slots{};
    const double step = whole(w + kCellGap);
    for (int n = 1; n <= kFirstRowSlots; ++n) {
        slots[n] = {kButtonRowLeft + (n - 1) * step, kButtonRowTop};
    }
    // The second row sits half a button to the right.
    const double secondTop = whole(kButtonRowTop + h + kRowGap);
    slots[kFirstRowSlots + 1] = {whole(kButtonRowLeft + w / 2), secondTop};
    for (int n = kFirstRowSlots + 2; n <= kButtonCount; ++n) {
        slots[n] = {slots[n - 1].left + step, secondTop};
    }
    return slots;
}
}  // namespace

double movieAreaLeft(double skinWidth, double movieWidth) {
    return (skinWidth - movieWidth) / 2;
}

PlayerLayout layOutPlayer(const PlayerLayoutInput& in) {
    PlayerLayout out;
    out.picSong = kPicSongRect;
    out.movieArea = {movieAreaLeft(in.skinWidth, kMovieAreaWidth), kMovieAreaTop, kMovieAreaWidth,
                     kMovieAreaHeight};
    out.slots = slotPositions(in.buttonWidth, in.buttonHeight);

    out.buttons = in.previous;
    int slot = 0;
    for (qint16 code = kButtonPause; code < kButtonExit; ++code) {
        if (buttonShown(code, in.controlBut))
            out.buttons[code] = out.slots[++slot];
    }
    out.buttons[kButtonExit] = out.slots[++slot];
    out.twins = out.buttons;

    const double labelsLeft = (in.skinWidth - kLabPlayingWidth) / 2;
    const double playingTop = out.buttons[kButtonExit].top + in.exitHeight + kLabelGap;
    out.labPlaying = {labelsLeft, playingTop, kLabPlayingWidth, kLabPlayingHeight};
    out.labNextPlaying = {labelsLeft, playingTop + kLabPlayingHeight + kLabelSpacing,
                          kLabPlayingWidth, kLabNextPlayingHeight};
    out.labTime = {labelsLeft, out.labNextPlaying.top + kLabNextPlayingHeight + kLabelSpacing,
                   kLabPlayingWidth, kLabPlayingHeight};
    return out;
}

TwipRect movieTimeLine(double skinWidth) {
    return {(skinWidth - kLabPlayingWidth) / 2, kSkinHeight - kLabPlayingHeight, kLabPlayingWidth,
            kLabPlayingHeight};
}

ButtonPositions shiftedForMovie(const ButtonPositions& positions) {
    ButtonPositions out = positions;
    for (int code = 1; code <= kButtonCount; ++code)
        out[code].top -= kMovieShift;
    return out;
}

}  // namespace vellaro
