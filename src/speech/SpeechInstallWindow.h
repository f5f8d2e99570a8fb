#pragma once

#include "speech/SecondaryWindow.h"

class QFrame;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace vellaro {

class MessageBoxes;
struct SpeechEngineInfo;

// FormSpeech: which speech engine the program speaks with and which of its voices are
// installed, and how to install the voices: a button copies the command that does it.
class SpeechInstallWindow final : public SecondaryWindow {
    Q_OBJECT
  public:
    // Opens a new install window in the main window's place.
    static SpeechInstallWindow* openNew(QWidget& main, std::function<void()> closed,
                                        const SpeechEngineInfo& engine, MessageBoxes& messages);

    // The command that installs the voices, or mends a damaged copy of them.
    static QString installCommand(const SpeechEngineInfo& engine);

    QGroupBox* FrSpeechInstall;
    QFrame* Shape7;
    QLabel* Label39;
    QLabel* Label40;
    QListWidget* ListVoices;
    QLabel* Label41;
    QPushButton* CmdCopyInstall;
    QLabel* Label1;
    QLabel* Label42;
    QLabel* Label2;
    QPushButton* CmdInstallClose;

  private:
    SpeechInstallWindow(QWidget& main, std::function<void()> closed, const SpeechEngineInfo& engine,
                        MessageBoxes& messages);
    // Puts the command on the clipboard and tells the carer what to do with it.
    void copyInstallCommand();

    MessageBoxes& messages_;
    QString command_;
};

}  // namespace vellaro
