#pragma once

#include <QFrame>
#include <deque>

#include "access/SwitchFilter.h"
#include "access/SwitchKeys.h"
#include "access/SwitchMonitor.h"

class QCheckBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QSpinBox;
class QTimer;

namespace vellaro {

class AppConfig;
class Clock;
class Joysticks;
class MessageBoxes;

// The carer's screen for the switches: the filters' times, the keys and joystick buttons of each
// switch, the switch boxes found, and a test area where each press shows as it arrives, judged
// by the times on the screen as they stand, saved or not.
class SwitchSettingsScreen final : public QFrame {
    Q_OBJECT
  public:
    SwitchSettingsScreen(AppConfig& config, SwitchMonitor& monitor, Joysticks& joysticks,
                         const Clock& clock, MessageBoxes& messages, QWidget* parent);
    ~SwitchSettingsScreen() override;

    // Fills the controls from the saved settings, clears the test and starts listening.
    void open();
    // Reports what has come due on the test area (the screen's timer calls it).
    void poll();

    QSpinBox* SpinAcceptMs;
    QSpinBox* SpinIgnoreRepeatMs;
    QSpinBox* SpinFirstStepDelayMs;
    QSpinBox* SpinHoldGraceMs;
    QLabel* LabSwitchKeys[2];
    QPushButton* CmdLearn[2];
    QPushButton* CmdResetKeys[2];
    QLabel* LabLearning;
    QCheckBox* CheckJoystick;
    QLabel* LabJoystickStatus;
    QCheckBox* CheckDuckUnderSpeech;
    QListWidget* ListPresses;
    QLabel* LabSuggestion;
    QPushButton* CmdUseSuggestion;
    QPushButton* CmdSwitchSave;
    QPushButton* CmdSwitchCancel;

  Q_SIGNALS:
    // Save (after writing the file) or Cancel: the screen is done.
    void closed();

  protected:
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void build();
    void arrived(const RawSwitchEvent& event);
    void report(const std::vector<SwitchEvent>& events);
    void timesChanged();
    void learn(int switchNumber);
    void showKeys();
    void showJoysticks();
    void showSuggestion();
    void save();
    void wakeForNextDue();
    QString pressName(int switchNumber) const;

    AppConfig& config_;
    SwitchMonitor& monitor_;
    Joysticks& joysticks_;
    const Clock& clock_;
    MessageBoxes& messages_;

    SwitchKeys keys_;
    SwitchFilter filter_;
    QTimer* due_;
    int learning_ = 0;
    RawSwitchEvent teacher_{RawSwitchEvent::Source::Key, 0, false};
    // What each switch's press in progress came from, and the row that shows it.
    QString source_[2];
    QListWidgetItem* row_[2] = {nullptr, nullptr};
    std::deque<int> holdsMs_;
};

}  // namespace vellaro
