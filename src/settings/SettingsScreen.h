#pragma once

#include <QFrame>
#include <array>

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
    SettingsScreen(const QString& appDir, MessageBoxes& messages, QWidget* parent);

    // Puts each skin option 40 twips right of its thumbnail, centred on it vertically.
    void placeSkinOptions();

    QGroupBox* FrameSkins;
    QGroupBox* FrameScanType;
    QGroupBox* FrameOptButtons;
    QGroupBox* FrameSynth;
    QGroupBox* FrameAuditScan;
    QGroupBox* FrameOrder;
    QGroupBox* FrameButtoFace;

    // Control arrays keep their indices; unused places are null.
    std::array<QLabel*, 9> ImSkin{};
    std::array<QRadioButton*, 9> OptSkin{};
    std::array<QRadioButton*, 6> OptScanType{};
    std::array<QCheckBox*, 7> CheckControlBut{};
    std::array<QRadioButton*, 2> OptSynth{};
    std::array<QRadioButton*, 3> OptAuditScan{};
    std::array<QRadioButton*, 2> OptRandom{};
    std::array<QRadioButton*, 3> OptButtonFace{};

    // The option groups, each with its controls' indices as ids.
    QButtonGroup* skinGroup;
    QButtonGroup* scanTypeGroup;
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

  private:
    void buildSkins(const QString& appDir);
    void buildScanTypes();
    void buildControlButtons();
    void buildSynth();
    void buildSmallGroups();
    void AddSeconds();
    void SubtractSeconds();

    MessageBoxes& messages_;
};

}  // namespace vellaro
