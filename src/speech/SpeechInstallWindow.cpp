#include "speech/SpeechInstallWindow.h"

#include <QFileInfo>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "base/Controls.h"
#include "base/Twips.h"
#include "platform/MessageBoxes.h"
#include "platform/ShellOpen.h"

namespace vellaro {

namespace {

QLabel* makeHeading(QWidget* parent, const char* name, const QString& text, double left, double top,
                    double width, double height) {
    QLabel* label = makeLabel(parent, name, text, left, top, width, height);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setFont(boldArial(9.75));
    return label;
}

QPushButton* makeButton(QWidget* parent, const char* name, const QString& caption, double left,
                        double top) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setGeometry(twipsRect(left, top, 2595, 360));
    return b;
}

}  // namespace

SpeechInstallWindow* SpeechInstallWindow::Open(QWidget& main, std::function<void()> closed,
                                               ShellOpen& shell, MessageBoxes& messages,
                                               const QString& appDir) {
    auto* w = new SpeechInstallWindow(main, std::move(closed), shell, messages, appDir);
    w->open();
    return w;
}

SpeechInstallWindow::SpeechInstallWindow(QWidget& main, std::function<void()> closed,
                                         ShellOpen& shell, MessageBoxes& messages,
                                         const QString& appDir)
    : SecondaryWindow(main, std::move(closed), "FormSpeech", QStringLiteral("Speech"), 6645, 7230),
      shell_(shell),
      messages_(messages),
      appDir_(appDir) {
    const QColor grey(224, 224, 224);
    setFont(dialogFont());
    paintBackground(this, grey);

    FrSpeechInstall = new QGroupBox(QStringLiteral("Microsoft Text-To-Speech"), this);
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
    Label40 = makeLabel(
        f, "Label40",
        QStringLiteral(
            "If your computer is not outputting synthesized speech, then chances are Microsoft's "
            "Text-to-Speech engine wasn't installed on your computer.  It comes installed with "
            "Windows 2000 but may not come with other operating systems.  The installation is "
            "broken down into two steps. To install Microsoft's Text-to-Speech engine,  Click on "
            "the button in \"Step One\" and wait for it to totally finish before clicking on the "
            "button for \"Step Two.\"  If the installation tells you that you will be overwriting "
            "a file that is newer, then click on the option NOT to overwrite the file."),
        // A little taller than the old 1470: Liberation Sans wraps this text onto one more line.
        360, 1320, 5910, 1575);
    Label41 = makeHeading(f, "Label41", QStringLiteral("Step One:  Install spchapi.exe"), 1215,
                          2895, 4305, 270);
    CndInstallSpchapi =
        makeButton(f, "CndInstallSpchapi", QStringLiteral("Install spchapi.exe"), 2130, 3285);
    Label1 = makeLabel(f, "Label1",
                       QStringLiteral("If you are prompted to restart the computer after Step One "
                                      "then restart the computer, come back to this screen and "
                                      "continue with Step Two."),
                       375, 3795, 5985, 420);
    Label42 = makeHeading(f, "Label42", QStringLiteral("Step Two:  Install tv_enua.exe"), 1515,
                          4335, 3810, 270);
    CndInstallTvua =
        makeButton(f, "CndInstallTvua", QStringLiteral("Install tv_enua.exe"), 2130, 4680);
    Label2 = makeLabel(
        f, "Label2",
        QStringLiteral("If you are prompted to restart the computer after Step Two then restart "
                       "the computer. After the computer is restarted, click on \"Settings\" "
                       "button from the main menu and then click on the button \"Test to see if "
                       "your computer has \"Synthesized Speech\" installed on it.\" to verify "
                       "that Synthesized speech was installed successfully on your computer."),
        345, 5205, 5985, 1050);
    CmdInstallClose = makeButton(f, "CmdInstallClose", QStringLiteral("Close"), 2175, 6750);

    connect(CndInstallSpchapi, &QPushButton::clicked, this, [this] {
        RunInstaller(QStringLiteral("Spchapi.exe"), QStringLiteral("Error Running spchapi.exe"));
    });
    connect(CndInstallTvua, &QPushButton::clicked, this, [this] {
        RunInstaller(QStringLiteral("tv_enua.exe"), QStringLiteral("Error Running tv_enua.exe"));
    });
    connect(CmdInstallClose, &QPushButton::clicked, this, &QWidget::close);
}

void SpeechInstallWindow::RunInstaller(const QString& fileName, const QString& failure) {
    const QString path = appDir_ + QLatin1Char('/') + fileName;
    // The desktop's handler gives no answer, so a file that is not there is caught here.
    if (!QFileInfo(path).isFile()) {
        messages_.show(failure);
        return;
    }
    shell_.openDocument(path);
}

}  // namespace vellaro
