#include "access/ExitConfirmationPanel.h"

#include "base/Controls.h"
#include "skins/PlayerStyle.h"

namespace vellaro {

namespace {
constexpr double kPictureWidth = 6000;
constexpr double kPictureHeight = 3000;
// The question fills the band above the pictures.
constexpr double kQuestionHeight = (ExitConfirmationPanel::kHeight - kPictureHeight) / 2;
}  // namespace

ExitConfirmationPanel::ExitConfirmationPanel(const AppFolders& folders, QWidget* parent)
    : TwipFrame(parent), folders_(folders) {
    setObjectName(QStringLiteral("FrameQuitYesNo"));
    paintBackground(this, Qt::black);
    resizeInTwips(kWidth, kHeight);
    hide();

    LabExitQuestion = new TwipLabel(this);
    LabExitQuestion->setObjectName(QStringLiteral("LabExitQuestion"));
    LabExitQuestion->setText(QStringLiteral("Are you sure you want to Exit?"));
    styleBannerText(LabExitQuestion, Qt::white);
    LabExitQuestion->setTwipGeometry({0, 0, kWidth, kQuestionHeight});

    PicNoOnYesOff = new PictureBox(this, kPictureWidth, kPictureHeight);
    PicNoOnYesOff->setObjectName(QStringLiteral("PicNoOnYesOff"));
    PicNoOffYesOn = new PictureBox(this, kPictureWidth, kPictureHeight);
    PicNoOffYesOn->setObjectName(QStringLiteral("PicNoOffYesOn"));
    PicNoOffYesOn->hide();
    // One of the two shows at a time: the choice it highlights.
    PicNoOnYesOff->setAccessibleName(QStringLiteral("No"));
    PicNoOffYesOn->setAccessibleName(QStringLiteral("Yes"));
    for (PictureBox* picture : {PicNoOnYesOff, PicNoOffYesOn}) {
        picture->setAccessibleRole(QAccessible::Button);
        picture->moveInTwips((kWidth - kPictureWidth) / 2, (kHeight - kPictureHeight) / 2);
    }
    loadPictures();
}

void ExitConfirmationPanel::loadPictures() {
    PicNoOnYesOff->loadPicture(folders_.find(QStringLiteral("aobj_no_on_yes_off.png")));
    PicNoOffYesOn->loadPicture(folders_.find(QStringLiteral("aobj_no_off_yes_on.png")));
}

}  // namespace vellaro
