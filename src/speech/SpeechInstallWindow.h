#pragma once

#include "speech/SecondaryWindow.h"

class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;

namespace vellaro {

class MessageBoxes;
class ShellOpen;

// FormSpeech: the instructions for installing the speech engine and the buttons that start
// its two installers from the application directory.
class SpeechInstallWindow final : public SecondaryWindow {
    Q_OBJECT
  public:
    // Opens a new install window in the main window's place.
    static SpeechInstallWindow* Open(QWidget& main, std::function<void()> closed, ShellOpen& shell,
                                     MessageBoxes& messages, const QString& appDir);

    QGroupBox* FrSpeechInstall;
    QFrame* Shape7;
    QLabel* Label39;
    QLabel* Label40;
    QLabel* Label41;
    QPushButton* CndInstallSpchapi;
    QLabel* Label1;
    QLabel* Label42;
    QPushButton* CndInstallTvua;
    QLabel* Label2;
    QPushButton* CmdInstallClose;

  private:
    SpeechInstallWindow(QWidget& main, std::function<void()> closed, ShellOpen& shell,
                        MessageBoxes& messages, const QString& appDir);
    // Hands the installer to the desktop without waiting for it.
    void RunInstaller(const QString& fileName, const QString& failure);

    ShellOpen& shell_;
    MessageBoxes& messages_;
    QString appDir_;
};

}  // namespace vellaro
