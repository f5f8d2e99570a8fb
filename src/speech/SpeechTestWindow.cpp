#include "speech/SpeechTestWindow.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "base/Controls.h"
#include "base/Twips.h"
#include "speech/SpeechEngine.h"

namespace vellaro {

SpeechTestWindow* SpeechTestWindow::openNew(QWidget& main, std::function<void()> closed,
                                            SpeechEngine& speech) {
    auto* w = new SpeechTestWindow(main, std::move(closed), speech);
    w->open();
    return w;
}

SpeechTestWindow::SpeechTestWindow(QWidget& main, std::function<void()> closed,
                                   SpeechEngine& speech)
    : SecondaryWindow(main, std::move(closed), "FormTestSpeech",
                      QStringLiteral("Test Synthesized Speech"), 3330, 4140),
      speech_(speech) {
    const QColor grey(192, 192, 192);
    setFont(dialogFont());
    paintBackground(this, grey);

    FrTestSpeech = new QFrame(this);
    FrTestSpeech->setObjectName(QStringLiteral("FrTestSpeech"));
    FrTestSpeech->setFrameShape(QFrame::NoFrame);
    FrTestSpeech->setGeometry(twipsRect(0, 0, 3330, 4080));
    paintBackground(FrTestSpeech, grey);
    paintText(FrTestSpeech, Qt::black);

    QWidget* f = FrTestSpeech;
    Label44 =
        makeLabel(f, "Label44", QStringLiteral("Click the \"Test\" button."), 60, 435, 3195, 270);
    Label44->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    CmdTestSpeech = new QPushButton(QStringLiteral("Test"), f);
    CmdTestSpeech->setObjectName(QStringLiteral("CmdTestSpeech"));
    CmdTestSpeech->setGeometry(twipsRect(1275, 840, 780, 360));
    Label1 = makeLabel(f, "Label1",
                       QStringLiteral("If you do not hear the computer say the words \"This is a "
                                      "test\", then do the following:"),
                       390, 1350, 2640, 690);
    Label2 = makeLabel(
        f, "Label2",
        QStringLiteral("Close this window and then click on \"Install Synthesized Speech\""), 375,
        2250, 2640, 525);
    CmdCloseSpeech = new QPushButton(QStringLiteral("Close"), f);
    CmdCloseSpeech->setObjectName(QStringLiteral("CmdCloseSpeech"));
    CmdCloseSpeech->setGeometry(twipsRect(1148, 3150, 1035, 360));

    connect(CmdTestSpeech, &QPushButton::clicked, this, &SpeechTestWindow::testSpeech);
    connect(CmdCloseSpeech, &QPushButton::clicked, this, &QWidget::close);
}

void SpeechTestWindow::testSpeech() {
    // Returns at once; each click hands the phrase over once more. A failure is not shown:
    // hearing nothing is the answer the window's texts explain.
    speech_.speak(QStringLiteral("this is a test"));
}

void SpeechTestWindow::closeEvent(QCloseEvent* event) {
    // The window's speech control goes with the window, and so does what it was saying.
    speech_.stop();
    SecondaryWindow::closeEvent(event);
}

}  // namespace vellaro
