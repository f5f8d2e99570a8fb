#include "speech/SpeechInstallWindow.h"

#include <QClipboard>
#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "base/Controls.h"
#include "base/Twips.h"
#include "platform/MessageBoxes.h"
#include "speech/SpeechEngine.h"
#include "speech/VoiceChoice.h"

namespace vellaro {

namespace {

// Its buttons, in twips.
constexpr int kButtonWidth = 2595;
constexpr int kButtonHeight = 360;

QLabel* makeHeading(QWidget* parent, const char* name, const QString& text, double left, double top,
                    double width, double height) {
    QLabel* label = makeLabel(parent, name, text, left, top, width, height);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setFont(boldArial(9.75));
    return label;
}

QString installedVoices(const QStringList& voices) {
    if (voices.isEmpty())
        return QStringLiteral("No voice of it is installed on this computer.");
    if (voices.size() == 1)
        return QStringLiteral("This voice is installed on this computer:");
    return QStringLiteral("These %1 voices are installed on this computer:").arg(voices.size());
}

// What the engine is, whether it can speak, and what it has.
QString engineText(const SpeechEngineInfo& engine) {
    const QString speaks =
        QStringLiteral("Vellaro speaks with the ") + engine.name +
        QStringLiteral(" speech engine, ") +
        (engine.voice.isEmpty()
             ? QStringLiteral("but its voice is not installed on this "
                              "computer, so Vellaro cannot speak.  ")
             : QStringLiteral("in the voice ") + engine.voice + QStringLiteral(".  "));
    return speaks + QStringLiteral("Its voices come in the package ") + engine.voicesPackage +
           QStringLiteral(". ") + installedVoices(engine.voices);
}

}  // namespace

QString SpeechInstallWindow::installCommand(const SpeechEngineInfo& engine) {
    // "--reinstall" also mends a copy whose files were damaged or removed by hand.
    return QStringLiteral("sudo apt install --reinstall ") + engine.voicesPackage;
}

SpeechInstallWindow* SpeechInstallWindow::openNew(QWidget& main, std::function<void()> closed,
                                                  const SpeechEngineInfo& engine,
                                                  MessageBoxes& messages) {
    auto* w = new SpeechInstallWindow(main, std::move(closed), engine, messages);
    w->open();
    return w;
}

SpeechInstallWindow::SpeechInstallWindow(QWidget& main, std::function<void()> closed,
                                         const SpeechEngineInfo& engine, MessageBoxes& messages)
    : SecondaryWindow(main, std::move(closed), "FormSpeech", QStringLiteral("Speech"), 6645, 7230),
      messages_(messages),
      command_(installCommand(engine)) {
    const QColor grey(224, 224, 224);
    setFont(dialogFont());
    paintBackground(this, grey);

    FrSpeechInstall = new QGroupBox(QStringLiteral("Text-To-Speech: ") + engine.name, this);
    FrSpeechInstall->setObjectName(QStringLiteral("FrSpeechInstall"));
    FrSpeechInstall->setGeometry(twipsRect(0, -15, 6630, 7230));
    paintBackground(FrSpeechInstall, grey);
    paintText(FrSpeechInstall, Qt::black);

    QWidget* f = FrSpeechInstall;
    Shape7 = makeOutline(f, "Shape7", 255, 360, 6180, 6315);
    Label39 = makeHeading(
        f, "Label39",
        QStringLiteral("Important:  Please read these instructions carefully before installing"),
        405, 495, 4305, 570);
    Label40 = makeLabel(f, "Label40", engineText(engine), 360, 1110, 5910, 720);
    ListVoices = new QListWidget(f);
    placeControl(ListVoices, "ListVoices", {405, 1860, 5820, 930});
    ListVoices->addItems(voicesByName(engine.voices));
    ListVoices->setAccessibleName(QStringLiteral("Installed voices"));
    ListVoices->setVisible(!engine.voices.isEmpty());

    Label41 = makeHeading(f, "Label41", QStringLiteral("Step One:  Copy the install command"), 1215,
                          2895, 4305, 270);
    CmdCopyInstall = makeButton(f, "CmdCopyInstall", QStringLiteral("Copy Install Command"),
                                {2130, 3285, kButtonWidth, kButtonHeight});
    CmdCopyInstall->setToolTip(command_);
    Label1 = makeLabel(f, "Label1",
                       QStringLiteral("Open a terminal, paste the command into it, press Enter "
                                      "and type your password when asked. It installs the "
                                      "voices, or puts them right if they were damaged."),
                       375, 3795, 5985, 420);
    Label42 = makeHeading(f, "Label42", QStringLiteral("Step Two:  Start Vellaro again"), 1515,
                          4335, 3810, 270);
    Label2 = makeLabel(
        f, "Label2",
        QStringLiteral("The engine finds its voices when Vellaro starts. Close this window, "
                       "click on \"Quit\" on the main menu and start Vellaro again. Then click on "
                       "\"Settings\" button from the main menu and then click on the button "
                       "\"Test to see if your computer has \"Synthesized Speech\" installed on "
                       "it.\" to verify that Synthesized speech works on your computer.  If the "
                       "voices are installed and the test stays silent, look at the sound "
                       "instead: the volume, and whether the speakers are on and not muted."),
        345, 4725, 5985, 1800);
    CmdInstallClose = makeButton(f, "CmdInstallClose", QStringLiteral("Close"),
                                 {2175, 6750, kButtonWidth, kButtonHeight});

    connect(CmdCopyInstall, &QPushButton::clicked, this, &SpeechInstallWindow::copyInstallCommand);
    connect(CmdInstallClose, &QPushButton::clicked, this, &QWidget::close);
}

void SpeechInstallWindow::copyInstallCommand() {
    QGuiApplication::clipboard()->setText(command_);
    // A CR shows as a line break in the message box.
    messages_.show(QStringLiteral("The install command has been copied:") + u'\r' + command_ +
                   u'\r' + QStringLiteral("Paste it into a terminal and press Enter."));
}

}  // namespace vellaro
