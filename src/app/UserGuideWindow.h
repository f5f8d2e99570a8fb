#pragma once

#include "speech/SecondaryWindow.h"

class QPushButton;
class QTextBrowser;

namespace vellaro {

// The user guide in a window of the program's own, for a desktop that has no program for HTML
// documents. Like the speech windows it takes the main window's place while it is open.
class UserGuideWindow final : public SecondaryWindow {
    Q_OBJECT
  public:
    // Opens a new guide window on the document at `path`.
    static UserGuideWindow* openNew(QWidget& main, std::function<void()> closed,
                                    const QString& path);

    QTextBrowser* TextGuide;
    QPushButton* CmdCloseGuide;

  private:
    UserGuideWindow(QWidget& main, std::function<void()> closed, const QString& path);
};

}  // namespace vellaro
