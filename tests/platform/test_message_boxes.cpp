// The real message boxes: where they stand, how the keys answer them, that a key a box takes
// is no switch press, and that closing one never ends the program.
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include "Input.h"
#include "TestRig.h"
#include "app/MainMenuPanel.h"
#include "app/Vellaro.h"
#include "platform/QtMessageBoxes.h"
#include "speech/SpeechInstallWindow.h"
#include "speech/SpeechTestWindow.h"

using namespace vellaro;
using namespace vellaro::test;

namespace {

// Where the box that answered stood.
struct SeenBox {
    QPointer<QWidget> parent;
    bool overParent = false;  // its middle lies over its parent's
};

void answerAndLook(int key, SeenBox& seen) {
    answerNextBox(key, [&seen](QWidget* box) {
        seen.parent = box->parentWidget();
        seen.overParent =
            seen.parent && seen.parent->frameGeometry().contains(box->frameGeometry().center());
    });
}

QWidget* raiser(Vellaro& w, const QString& which) {
    if (which == "main window")
        return &w;
    // Opened as the Settings screen's buttons open them.
    const bool test = which == "test window";
    (test ? w.FrameSettings->CmdTestSpeech : w.FrameSettings->CmdInstallSpeech)->click();
    QWidget* window = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == (test ? "FormTestSpeech" : "FormSpeech") && top->isVisible())
            window = top;
    if (!window)
        return nullptr;
    window->activateWindow();
    return QTest::qWaitForWindowActive(window) ? window : nullptr;
}

struct RealBoxes {
    TestRig rig;
    QtMessageBoxes boxes{nullptr};
    std::unique_ptr<Vellaro> w;
    RealBoxes() {
        rig.messages.real = &boxes;
        w = rig.makeWindow();
        w->showAndActivate();
        w->activateWindow();
        if (!QTest::qWaitForWindowActive(w.get()))
            qFatal("the main window never became active");
    }
};

}  // namespace

class MessageBoxesTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // Each box stands over the window that raised it and takes the key that answers it; that key
    // never reaches the switches.
    void answeredOverTheRaisingWindow_data() {
        QTest::addColumn<QString>("from");
        QTest::addColumn<MessageButtons>("buttons");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("ok");
        for (const char* from : {"main window", "test window", "install window"}) {
            QTest::addRow("%s, OK box, Enter", from)
                << from << MessageButtons::Ok << int(Qt::Key_Return) << true;
            QTest::addRow("%s, OK box, Space", from)
                << from << MessageButtons::Ok << int(Qt::Key_Space) << true;
            QTest::addRow("%s, OK box, Escape", from)
                << from << MessageButtons::Ok << int(Qt::Key_Escape) << true;
        }
        const auto ask = MessageButtons::OkCancel;
        QTest::newRow("confirmation, Enter") << "main window" << ask << int(Qt::Key_Return) << true;
        QTest::newRow("confirmation, Space") << "main window" << ask << int(Qt::Key_Space) << true;
        QTest::newRow("confirmation, Escape")
            << "main window" << ask << int(Qt::Key_Escape) << false;
        // A box that would destroy something takes Enter and Space for Cancel.
        const auto destroy = MessageButtons::OkCancelDefaultCancel;
        QTest::newRow("destroying, Enter")
            << "main window" << destroy << int(Qt::Key_Return) << false;
        QTest::newRow("destroying, Space")
            << "main window" << destroy << int(Qt::Key_Space) << false;
        QTest::newRow("destroying, Escape")
            << "main window" << destroy << int(Qt::Key_Escape) << false;
    }
    void answeredOverTheRaisingWindow() {
        QFETCH(QString, from);
        QFETCH(MessageButtons, buttons);
        QFETCH(int, key);
        QFETCH(bool, ok);
        RealBoxes r;
        QWidget* window = raiser(*r.w, from);
        QVERIFY(window);
        RunState& s = r.w->state();

        SeenBox seen;
        answerAndLook(key, seen);
        const MessageAnswer answer =
            r.w->platform().messages.show(QStringLiteral("A question"), buttons);
        QCOMPARE(answer, ok ? MessageAnswer::Ok : MessageAnswer::Cancel);
        QCOMPARE(seen.parent.data(), window);
        QVERIFY(seen.overParent);
        QCOMPARE(s.SwitchTab, false);
        QCOMPARE(s.SwitchSelect, false);
        QCOMPARE(s.SpaceHeld, false);
        QCOMPARE(s.KeyReady, true);
        if (window != r.w.get())
            window->close();
    }

    // The Enter that raised a box comes up inside it; the next switch press still counts.
    void theKeyUpOfThePressThatRaisedABoxReArms() {
        RealBoxes r;
        RunState& s = r.w->state();
        keyDown(Qt::Key_Return);
        QCOMPARE(s.KeyReady, false);
        s.SwitchSelect = false;  // a loop took the press and raises its box
        answerNextBox(Qt::Key_Escape, [](QWidget*) { keyUp(Qt::Key_Return); });
        r.w->platform().messages.show(QStringLiteral("No valid songs"));
        QCOMPARE(s.KeyReady, true);
        tapKey(Qt::Key_Space);
        QCOMPARE(s.SwitchTab, true);
    }

    // With the main window hidden behind a secondary window, closing a box of that window by
    // either of its keys leaves the program running, and Close brings Settings back.
    void closingABoxOverASecondaryWindowKeepsTheProgram_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("OK") << int(Qt::Key_Return);
        QTest::newRow("Escape") << int(Qt::Key_Escape);
    }
    void closingABoxOverASecondaryWindowKeepsTheProgram() {
        QFETCH(int, key);
        RealBoxes r;
        QTest::mouseClick(r.w->FrameMainMenu->CmdSettings, Qt::LeftButton);
        bool stillRunning = false;
        QTimer::singleShot(0, [&] {
            QPointer<QWidget> install = raiser(*r.w, "install window");
            if (!install || !r.w->isHidden()) {
                QCoreApplication::exit(1);
                return;
            }
            answerNextBox(key);
            r.w->platform().messages.show(QStringLiteral("Error Running the installer"));
            // A quit that the box's closing asked for would close every window and end the loop
            // before this runs.
            QTimer::singleShot(100, r.w.get(), [&stillRunning, install] {
                stillRunning = install && install->isVisible();
                if (install)
                    install->close();
                QCoreApplication::exit(7);
            });
        });
        QCOMPARE(QApplication::exec(), 7);
        QVERIFY(stillRunning);
        QVERIFY(r.w->isVisible());
        QVERIFY(r.w->FrameSettings->isVisible());
        QVERIFY(!r.rig.exit.ended());
    }
};

QTEST_MAIN(MessageBoxesTest)
#include "test_message_boxes.moc"
