#pragma once

#include <QString>

#include "base/TwipPlacement.h"
#include "platform/AppFolders.h"
#include "skins/PictureBox.h"

namespace vellaro {

// The exit confirmation FrameQuitYesNo: black, its question at the top and the two No/Yes
// pictures at one place below it; the visible picture is the current choice.
class ExitConfirmationPanel final : public TwipFrame {
  public:
    static constexpr double kWidth = 7200;
    static constexpr double kHeight = 4200;

    ExitConfirmationPanel(const AppFolders& folders, QWidget* parent);

    TwipLabel* LabExitQuestion;
    PictureBox* PicNoOnYesOff;  // No highlighted
    PictureBox* PicNoOffYesOn;  // Yes highlighted

    // Reads both pictures from the application directory again, as every picture is read.
    void loadPictures();

  private:
    AppFolders folders_;
};

}  // namespace vellaro
