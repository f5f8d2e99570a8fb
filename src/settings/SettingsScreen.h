#pragma once

#include <QFrame>
#include <array>

#include "platform/AppFolders.h"

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSlider;

namespace vellaro {

class MessageBoxes;

// The Settings screen: the carer's editing copy of every setting except the words. Its
// controls carry their values only; loading and saving them is the job of Settings.
class SettingsScreen final : public QFrame {
    Q_OBJECT
  public:
    SettingsScreen(const AppFolders& folders, MessageBoxes& messages, QWidget* parent);

    // Puts each skin option 40 twips right of its thumbnail, centred on it vertically.
    void placeSkinOptions();
    // Draws the skin thumbnails, once: at the screen's first showing at the latest.
    void drawThumbnails();

    QGroupBox* FrameSkins;
    QGroupBox* FrameAccessMode;
    QGroupBox* FrameOptButtons;
    QGroupBox* FrameSynth;
    QGroupBox* FrameAuditScan;
    QGroupBox* FrameOrder;
    QGroupBox* FrameButtoFace;

    // Control arrays keep their indices; unused places are null.
    std::array<QLabel*, 9> ImSkin{};
    std::array<QRadioButton*, 9> OptSkin{};
    std::array<QRadioButton*, 6> OptAccessMode{};
    std::array<QCheckBox*, 7> CheckControlBut{};
    std::array<QRadioButton*, 2> OptSynth{};
    std::array<QRadioButton*, 3> OptAuditScan{};
    std::array<QRadioButton*, 2> OptRandom{};
    std::array<QRadioButton*, 3> OptButtonFace{};

    // The option groups, each with its controls' indices as ids.
    QButtonGroup* skinGroup;
    QButtonGroup* accessModeGroup;
    QButtonGroup* synthGroup;
    QButtonGroup* auditScanGroup;
    QButtonGroup* randomGroup;
    QButtonGroup* buttonFaceGroup;

    QSlider* SliderScanSeconds;
    QPushButton* cmdAddSeconds;
    QPushButton* CmdSubtractSeconds;
    QLabel* LabelOptSeconds;

    QPushButton* CmdTestSpeech;
    QPushButton* CmdInstallSpeech;
    // Opens the Switch Settings screen.
    QPushButton* CmdSwitchSettings;
    // Opens the Display and Sound Settings screen.
    QPushButton* CmdDisplaySound;
    // How the carer leaves full-screen mode.
    QLabel* LabelCarerChord;
    QPushButton* CmdGlobalSave;
    QPushButton* CmdGlobalCancel;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void buildSkins();
    void buildAccessModes();
    void buildControlButtons();
    void buildSynth();
    void buildSmallGroups();
    void addSeconds();
    void subtractSeconds();

    AppFolders folders_;
    MessageBoxes& messages_;
    bool thumbnailsDrawn_ = false;
};

}  // namespace vellaro
