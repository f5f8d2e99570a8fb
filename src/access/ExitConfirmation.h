#pragma once

namespace vellaro {

class ExitConfirmationPanel;
class Vellaro;

// The Exit action: a No/Yes question operated by the switches, or leaving at once after a click
// on the Exit picture.
class ExitConfirmation {
  public:
    ExitConfirmation(Vellaro& window, ExitConfirmationPanel& panel)
        : window_(window), panel_(panel) {}

    // Returns with the session untouched (No), or with the main menu showing and SessionOver 1.
    void ConfirmExit();

  private:
    // Asks the question; true when Yes was taken.
    bool askYesNo();
    // Pauses what plays (a song or the disc); true when something was playing.
    bool holdPlay();
    void resumePlay();
    bool noShown() const;
    void toggle();
    void sayChoice();
    void leavePlayer();

    Vellaro& window_;
    ExitConfirmationPanel& panel_;
};

}  // namespace vellaro
