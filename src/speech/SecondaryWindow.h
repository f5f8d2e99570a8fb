#pragma once

#include <QPointer>
#include <QWidget>

namespace vellaro {

class Vellaro;

// A window of its own that takes the main window's place while it is open. It is made afresh
// for each opening and discarded when it closes, by its button or its title bar; the main
// window then comes back and runs its activation steps again.
class SecondaryWindow : public QWidget {
    Q_OBJECT
  public:
    // Centres the window on the screen, shows it, then hides the main window.
    void open();

  protected:
    SecondaryWindow(Vellaro& main, const char* name, const QString& caption, double widthTwips,
                    double heightTwips);
    void closeEvent(QCloseEvent* event) override;

  private:
    // The main window may be gone when a test tears it down first.
    QPointer<Vellaro> main_;
};

}  // namespace vellaro
