#pragma once

#include <QString>
#include <optional>

namespace vellaro {

// Without a display Qt aborts, advising to reinstall. These say plainly what is missing, and
// the program ends with status 1.

// Before the application object: with no platform named in QT_QPA_PLATFORM, a desktop session
// names its display in DISPLAY or WAYLAND_DISPLAY; with neither there is nothing to open.
// The line for standard error when that is so.
std::optional<QString> missingDisplayMessage();

// While it is open, a platform that fails to start (a display named but not answering) ends
// the program with a plain message instead of Qt's abort.
class DisplayOpening {
  public:
    DisplayOpening();
    ~DisplayOpening() { opened(); }
    DisplayOpening(const DisplayOpening&) = delete;
    DisplayOpening& operator=(const DisplayOpening&) = delete;

    // The application object stands: Qt's messages go their usual way again.
    void opened();

  private:
    bool open_ = true;
};

}  // namespace vellaro
