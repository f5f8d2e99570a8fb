#pragma once

#include "speech/SecondaryWindow.h"

class QFrame;
class QLabel;
class QPushButton;

namespace vellaro {

class SpeechEngine;

// FormTestSpeech: speaks a phrase so the carer hears whether speech works on this computer.
class SpeechTestWindow final : public SecondaryWindow {
    Q_OBJECT
  public:
    // Opens a new test window in the main window's place.
    static SpeechTestWindow* openNew(QWidget& main, std::function<void()> closed,
                                     SpeechEngine& speech);

    QFrame* FrTestSpeech;
    QLabel* Label44;
    QPushButton* CmdTestSpeech;
    QLabel* Label1;
    QLabel* Label2;
    QPushButton* CmdCloseSpeech;

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    SpeechTestWindow(QWidget& main, std::function<void()> closed, SpeechEngine& speech);
    void testSpeech();

    // This window's own speech control: the program's engine, used only while the window is
    // open, when nothing else of the program speaks.
    SpeechEngine& speech_;
};

}  // namespace vellaro
