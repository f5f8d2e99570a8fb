#include "playback/PlayTimeLine.h"

#include <algorithm>
#include <cmath>

#include "media/MediaPlayerControl.h"
#include "playback/PlayTime.h"
#include "settings/AppConfig.h"
#include "skins/PlayerScreen.h"

namespace vellaro {

namespace {
// A wake-up this close to the last is not worth its cost; the second's change comes late.
constexpr double kShortestWait = 0.1;
}  // namespace

void PlayTimeLine::start(double now) {
    if (!settings_.ShowTime)
        return stop();
    show(now);
}

void PlayTimeLine::stop() {
    dueAt_ = std::numeric_limits<double>::infinity();
    player_.setTimeLine(QString());
}

void PlayTimeLine::update(double now) {
    if (now >= dueAt_)
        show(now);
}

void PlayTimeLine::show(double now) {
    const MediaPlayerControl& mp = media_;
    const double position = mp.position();
    player_.setTimeLine(playTimeText(position, mp.duration()));
    // Woken as the next whole second of the entry begins.
    dueAt_ = now + std::max(1.0 - std::fmod(position, 1.0), kShortestWait);
}

}  // namespace vellaro
