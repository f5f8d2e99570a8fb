// Key press to paint timed from outside the program: presses a key through the XTest extension
// and waits for the X server to report damage on the screen (the Damage extension), so the time
// covers the program, its toolkit and the server's drawing, with no help from the program.
// Damage that comes again with no press (an animation, a clock) is learned first, for
// LEARN_MS, and its bounding box is left out: only a repaint outside it answers a press.
// Usage: vellaro_damage_keys KEY COUNT DELAY_MS [LEARN_MS]   (KEY a keysym name, e.g. space)
// Prints the milliseconds of each answered press, one a line; on stderr the area left out and
// the presses that no repaint answered within a second.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <tuple>

namespace {

using Clock = std::chrono::steady_clock;

struct Box {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // x1, y1 past the end; empty when x1 <= x0
    bool empty() const { return x1 <= x0 || y1 <= y0; }
    bool holds(const XRectangle& r) const {
        return !empty() && r.x >= x0 && r.y >= y0 && r.x + r.width <= x1 && r.y + r.height <= y1;
    }
    void add(const XRectangle& r) {
        if (empty()) {
            *this = {r.x, r.y, r.x + r.width, r.y + r.height};
            return;
        }
        x0 = std::min<int>(x0, r.x);
        y0 = std::min<int>(y0, r.y);
        x1 = std::max<int>(x1, r.x + r.width);
        y1 = std::max<int>(y1, r.y + r.height);
    }
};

class DamageWatch {
  public:
    explicit DamageWatch(Display* display) : display_(display) {
        int error = 0;
        if (!XDamageQueryExtension(display, &eventBase_, &error))
            return;
        damage_ = XDamageCreate(display, DefaultRootWindow(display), XDamageReportRawRectangles);
        // The new damage object reports the whole screen once: that is no repaint.
        XSync(display, False);
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
        }
    }
    bool ok() const { return damage_ != 0; }

    // Calls onRect for every damaged rectangle until onRect returns true or the time is over.
    template <typename F>
    bool until(Clock::time_point deadline, F onRect) {
        while (true) {
            while (XPending(display_) > 0) {
                XEvent event;
                XNextEvent(display_, &event);
                if (event.type != eventBase_ + XDamageNotify)
                    continue;
                const auto& notify = reinterpret_cast<const XDamageNotifyEvent&>(event);
                if (onRect(notify.area))
                    return true;
            }
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            if (left.count() <= 0)
                return false;
            pollfd fd{ConnectionNumber(display_), POLLIN, 0};
            poll(&fd, 1, static_cast<int>(left.count()) + 1);
        }
    }

  private:
    Display* display_;
    int eventBase_ = 0;
    Damage damage_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: vellaro_damage_keys KEY COUNT DELAY_MS [LEARN_MS]\n");
        return 2;
    }
    const KeySym sym = XStringToKeysym(argv[1]);
    const int count = std::atoi(argv[2]);
    const auto delay = std::chrono::milliseconds(std::atoi(argv[3]));
    const auto learn = std::chrono::milliseconds(argc > 4 ? std::atoi(argv[4]) : 1000);
    Display* display = XOpenDisplay(nullptr);
    if (!display || sym == NoSymbol) {
        std::fprintf(stderr, "vellaro_damage_keys: no display, or no key %s\n", argv[1]);
        return 1;
    }
    int ignored = 0;
    DamageWatch watch(display);
    if (!watch.ok() || !XTestQueryExtension(display, &ignored, &ignored, &ignored, &ignored)) {
        std::fprintf(stderr, "vellaro_damage_keys: the X server lacks Damage or XTest\n");
        return 1;
    }
    const KeyCode code = XKeysymToKeycode(display, sym);

    // Only rectangles that come again are the animation's: a screen's one late repaint is not.
    // Repaints of most of the screen are the program still settling (a screen shown, a
    // word spoken): learned again, up to five times.
    const int screenArea = DisplayWidth(display, DefaultScreen(display)) *
                           DisplayHeight(display, DefaultScreen(display));
    Box background;
    for (int attempt = 0; attempt < 5; ++attempt) {
        std::map<std::tuple<int, int, int, int>, int> seen;
        watch.until(Clock::now() + learn, [&](const XRectangle& r) {
            ++seen[{r.x, r.y, r.width, r.height}];
            return false;
        });
        background = Box{};
        for (const auto& [rect, times] : seen) {
            const auto [x, y, w, h] = rect;
            if (times > 1)
                background.add(XRectangle{static_cast<short>(x), static_cast<short>(y),
                                          static_cast<unsigned short>(w),
                                          static_cast<unsigned short>(h)});
        }
        if (background.empty() ||
            2 * (background.x1 - background.x0) * (background.y1 - background.y0) < screenArea)
            break;
    }
    if (!background.empty())
        std::fprintf(stderr, "damage with no press, left out: %d,%d %dx%d\n", background.x0,
                     background.y0, background.x1 - background.x0, background.y1 - background.y0);

    int unanswered = 0;
    for (int i = 0; i < count; ++i) {
        // Released at once, as a switch box's key is: held, the server would repeat it.
        XTestFakeKeyEvent(display, code, True, CurrentTime);
        XTestFakeKeyEvent(display, code, False, CurrentTime);
        XFlush(display);
        const auto pressed = Clock::now();
        const bool answered =
            watch.until(pressed + std::chrono::seconds(1),
                        [&](const XRectangle& r) { return !background.holds(r); });
        if (answered)
            std::printf("%.3f\n",
                        std::chrono::duration<double, std::milli>(Clock::now() - pressed).count());
        else
            ++unanswered;
        // The rest of this press's repaint, and whatever the release brings, before the next.
        watch.until(pressed + delay, [](const XRectangle&) { return false; });
    }
    std::fflush(stdout);
    if (unanswered > 0)
        std::fprintf(stderr, "%d of %d presses had no repaint within a second\n", unanswered,
                     count);
    XCloseDisplay(display);
    return 0;
}
