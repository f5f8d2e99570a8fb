#pragma once

#include <QSize>

namespace vellaro {

// What a screen may ask of the main window's size.
class WindowSizing {
  public:
    virtual ~WindowSizing() = default;
    // A normal window whose inside is `size`.
    virtual void fitToSize(QSize size) = 0;
    // Maximised over the whole screen, also where no window manager maximises it.
    virtual void fillScreen() = 0;
};

}  // namespace vellaro
