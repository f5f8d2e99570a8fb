#include "skins/PlayerLayout.h"

#include <algorithm>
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

constexpr double kDesignButtonWidth = 1335;
constexpr double kDesignButtonHeight = 810;
constexpr double kLabelsHeight = kLabPlayingHeight + kLabelSpacing + kLabNextPlayingHeight;

std::array<TwipPoint, kButtonCount + 1> slotPositions(double w, double h, double growth) {
    std::array<TwipPoint, kButtonCount + 1> slots{};
    const double step = whole(w + kCellGap);
    // A grown row widens about its centre: each of its four buttons by w - w / growth.
    const double rowLeft = whole(kButtonRowLeft - kFirstRowSlots * (w - w / growth) / 2);
    for (int n = 1; n <= kFirstRowSlots; ++n) {
        slots[n] = {rowLeft + (n - 1) * step, kButtonRowTop};
    }
    // The second row sits half a button to the right.
    const double secondTop = whole(kButtonRowTop + h + kRowGap);
    slots[kFirstRowSlots + 1] = {whole(rowLeft + w / 2), secondTop};
    for (int n = kFirstRowSlots + 2; n <= kButtonCount; ++n) {
        slots[n] = {slots[n - 1].left + step, secondTop};
    }
    return slots;
}
double growth = 1;

}  // namespace

double buttonGrowth() {
    return growth;
}

void setButtonGrowth(double factor) {
    growth = factor > 1 ? factor : 1;
}

double touchGrowth(QSizeF physical, QSizeF logical, double scale) {
    if (logical.isEmpty() || scale <= 0)
        return 1;
    constexpr double kMillimetresPerInch = 25.4;
    constexpr double kAssumedDiagonal = 10 * kMillimetresPerInch;
    constexpr double kSmallestDiagonal = 4 * kMillimetresPerInch;
    const double diagonal = std::hypot(physical.width(), physical.height());
    const double millimetresPerPixel =
        diagonal >= kSmallestDiagonal
            ? physical.width() / logical.width()
            : kAssumedDiagonal / std::hypot(logical.width(), logical.height());
    const double designMillimetres =
        kDesignButtonHeight / kTwipsPerPixel * scale * millimetresPerPixel;
    return std::clamp(kMinTouchMillimetres / designMillimetres, 1.0, largestButtonGrowth());
}

double largestButtonGrowth() {
    // The rows widen about their centre, so the nearer of the display's sides bounds them;
    // the labels under the second row push the song picture down to the display's bottom.
    const double rowCentre =
        kButtonRowLeft +
        (kFirstRowSlots * kDesignButtonWidth + (kFirstRowSlots - 1) * kCellGap) / 2;
    const double halfRoom =
        std::min(rowCentre - kSkinDisplay.left, kSkinDisplay.left + kSkinDisplay.width - rowCentre);
    const double widest = (2 * halfRoom - (kFirstRowSlots - 1) * kCellGap) / kFirstRowSlots;
    const double tallest = (kSkinDisplay.top + kSkinDisplay.height - kPicSongRect.height -
                            kButtonRowTop - kRowGap - kLabelGap - kLabelsHeight) /
                           2;
    return std::min(widest / kDesignButtonWidth, tallest / kDesignButtonHeight);
}

double movieAreaLeft(double skinWidth, double movieWidth) {
    return (skinWidth - movieWidth) / 2;
}

PlayerLayout layOutPlayer(const PlayerLayoutInput& in) {
    PlayerLayout out;
    out.picSong = kPicSongRect;
    out.movieArea = {movieAreaLeft(in.skinWidth, kMovieAreaWidth), kMovieAreaTop, kMovieAreaWidth,
                     kMovieAreaHeight};
    out.slots = slotPositions(in.buttonWidth, in.buttonHeight, in.growth);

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
    if (in.growth > 1)
        out.picSong.top = std::max(out.picSong.top, playingTop + kLabelsHeight);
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
