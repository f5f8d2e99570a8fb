#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>

namespace vellaro {

// A window of its own that takes the main window's place while it is open. It is made afresh
// for each opening and discarded when it closes, by its button or its title bar; the main
// window then comes back and runs its activation steps again.
class SecondaryWindow : public QWidget {
    Q_OBJECT
  public:
    // Centres the window on the screen, shows it, then hides the main window.
    void open();

  protected:
    // `closed` brings the main window back, with its activation steps.
    SecondaryWindow(QWidget& main, std::function<void()> closed, const char* name,
                    const QString& caption, double widthTwips, double heightTwips);
    void closeEvent(QCloseEvent* event) override;

  private:
    // The main window may be gone when a test tears it down first.
    QPointer<QWidget> main_;
    std::function<void()> closed_;
};

}  // namespace vellaro
