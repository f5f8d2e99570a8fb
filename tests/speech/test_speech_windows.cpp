// The speech test and install windows on fakes: they take the main window's place while open,
// and closing them in any way brings it back with its activation steps.
#include <QClipboard>
#include <QCloseEvent>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

#include "SettingsControls.h"
#include "TestRig.h"
#include "app/MainMenuPanel.h"
#include "app/Vellaro.h"
#include "base/Twips.h"
#include "settings/OptionsFile.h"
#include "speech/SpeechInstallWindow.h"
#include "speech/SpeechTestWindow.h"

using namespace vellaro;
using namespace vellaro::test;

namespace {

template <typename Window>
Window* openWindow(Vellaro& w) {
    QWidget* button = std::is_same_v<Window, SpeechTestWindow> ? w.FrameSettings->CmdTestSpeech
                                                               : w.FrameSettings->CmdInstallSpeech;
    QTest::mouseClick(button, Qt::LeftButton);
    Window* found = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* win = qobject_cast<Window*>(top); win && win->isVisible())
            found = win;
    return found;
}

// The close box of the title bar: a close request from the window system.
void closeFromTitleBar(QWidget* window) {
    QCloseEvent event;
    QCoreApplication::sendEvent(window->windowHandle(), &event);
}

void discardClosedWindows() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QPoint centredOnScreen(const QWidget* window) {
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    return {twipsToPixels((pixelsToTwips(screen.width()) - pixelsToTwips(window->width())) / 2),
            twipsToPixels((pixelsToTwips(screen.height()) - pixelsToTwips(window->height())) / 2)};
}

struct OnSettings {
    TestRig rig;
    std::unique_ptr<Vellaro> w;
    OnSettings() : w(rig.makeWindow()) {
        w->showAndActivate();
        QTest::mouseClick(w->FrameMainMenu->CmdSettings, Qt::LeftButton);
    }
};

}  // namespace

class SpeechWindowsTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void testWindowHasItsControlsAndPlaces() {
        OnSettings o;
        auto* t = openWindow<SpeechTestWindow>(*o.w);
        QVERIFY(t);
        QCOMPARE(t->windowTitle(), QStringLiteral("Test Synthesized Speech"));
        QCOMPARE(t->size(), QSize(twipsToPixels(3330), twipsToPixels(4140)));
        QCOMPARE(t->pos(), centredOnScreen(t));
        QCOMPARE(t->FrTestSpeech->geometry(), twipsRect(0, 0, 3330, 4080));
        QCOMPARE(t->FrTestSpeech->palette().color(QPalette::Window), QColor(192, 192, 192));
        QCOMPARE(t->Label44->text(), QStringLiteral("Click the \"Test\" button."));
        QCOMPARE(t->CmdTestSpeech->text(), QStringLiteral("Test"));
        QCOMPARE(t->CmdTestSpeech->geometry(), twipsRect(1275, 840, 780, 360));
        QCOMPARE(t->Label1->text(), QStringLiteral("If you do not hear the computer say the words "
                                                   "\"This is a test\", then do the following:"));
        QCOMPARE(t->Label2->text(), QStringLiteral("Close this window and then click on "
                                                   "\"Install Synthesized Speech\""));
        QCOMPARE(t->CmdCloseSpeech->text(), QStringLiteral("Close"));
        QCOMPARE(t->CmdCloseSpeech->geometry(), twipsRect(1148, 3150, 1035, 360));
        t->close();
    }

    void installWindowHasItsControlsAndPlaces() {
        OnSettings o;
        auto* i = openWindow<SpeechInstallWindow>(*o.w);
        QVERIFY(i);
        QCOMPARE(i->windowTitle(), QStringLiteral("Speech"));
        QCOMPARE(i->size(), QSize(twipsToPixels(6645), twipsToPixels(7230)));
        QCOMPARE(i->pos(), centredOnScreen(i));
        QCOMPARE(i->FrSpeechInstall->title(), QStringLiteral("Text-To-Speech: Fake Speech 2.0"));
        QCOMPARE(i->FrSpeechInstall->palette().color(QPalette::Window), QColor(224, 224, 224));
        QCOMPARE(i->Shape7->geometry(), twipsRect(255, 360, 6180, 6315));
        QCOMPARE(i->Label39->text(), QStringLiteral("Important:  Please read these instructions "
                                                    "carefully before installing"));
        for (QLabel* heading : {i->Label39, i->Label41, i->Label42}) {
            QVERIFY(heading->font().bold());
            QCOMPARE(heading->font().pointSizeF(), 9.75);
        }
        QCOMPARE(i->Label41->text(), QStringLiteral("Step One:  Copy the install command"));
        QCOMPARE(i->Label42->text(), QStringLiteral("Step Two:  Start Vellaro again"));
        QVERIFY(i->Label2->text().contains("has \"Synthesized Speech\" installed on it.\" to"));
        // Every button does something here: nothing is left that could only fail.
        QList<QPushButton*> buttons = i->findChildren<QPushButton*>();
        QCOMPARE(buttons.size(), 2);
        QCOMPARE(i->CmdCopyInstall->text(), QStringLiteral("Copy Install Command"));
        QCOMPARE(i->CmdCopyInstall->geometry(), twipsRect(2130, 3285, 2595, 360));
        QCOMPARE(i->CmdInstallClose->text(), QStringLiteral("Close"));
        QCOMPARE(i->CmdInstallClose->geometry(), twipsRect(2175, 6750, 2595, 360));
        // No text of the window speaks of another system's installers.
        for (const QLabel* label : i->findChildren<QLabel*>()) {
            for (const char* foreign : {"Microsoft", ".exe", "Windows"})
                QVERIFY2(!label->text().contains(QLatin1String(foreign)),
                         qPrintable(label->text()));
        }
        // Every text fits its place.
        for (QWidget* control : i->findChildren<QWidget*>()) {
            if (auto* label = qobject_cast<QLabel*>(control))
                QVERIFY2(label->heightForWidth(label->width()) <= label->height(),
                         qPrintable(label->objectName()));
        }
        i->close();
    }

    // The window says what the engine is and which voices are there, as the engine tells it.
    void installWindowNamesTheEngineAndItsVoices_data() {
        QTest::addColumn<QString>("voice");
        QTest::addColumn<QStringList>("voices");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("listed");  // by name, as the carer looks them up
        const QString start =
            QStringLiteral("Vellaro speaks with the Fake Speech 2.0 speech engine, ");
        const QString package = QStringLiteral("Its voices come in the package fake-voices. ");
        QTest::newRow("speaks") << "Plain English" << QStringList{"Plain English", "Deutsch"}
                                << start + "in the voice Plain English.  " + package +
                                       "These 2 voices are installed on this computer:"
                                << QStringList{"Deutsch", "Plain English"};
        // The engine lists them by language code: an, ar, bg.
        QTest::newRow("by name, not by code")
            << "Bulgarian" << QStringList{"Aragonese", "Arabic", "Bulgarian"}
            << start + "in the voice Bulgarian.  " + package +
                   "These 3 voices are installed on this computer:"
            << QStringList{"Arabic", "Aragonese", "Bulgarian"};
        QTest::newRow("its voice is missing")
            << QString() << QStringList{"Deutsch"}
            << start +
                   "but its voice is not installed on this computer, so Vellaro cannot "
                   "speak.  " +
                   package + "This voice is installed on this computer:"
            << QStringList{"Deutsch"};
        QTest::newRow("no voice at all")
            << QString() << QStringList()
            << start +
                   "but its voice is not installed on this computer, so Vellaro cannot "
                   "speak.  " +
                   package + "No voice of it is installed on this computer."
            << QStringList();
    }
    void installWindowNamesTheEngineAndItsVoices() {
        QFETCH(QString, voice);
        QFETCH(QStringList, voices);
        QFETCH(QString, text);
        QFETCH(QStringList, listed);
        OnSettings o;
        o.rig.speech.about.voice = voice;
        o.rig.speech.about.voices = voices;
        auto* i = openWindow<SpeechInstallWindow>(*o.w);
        QCOMPARE(i->Label40->text(), text);
        QStringList shown;
        for (int row = 0; row < i->ListVoices->count(); ++row)
            shown.append(i->ListVoices->item(row)->text());
        QCOMPARE(shown, listed);
        QCOMPARE(i->ListVoices->isVisible(), !voices.isEmpty());
        i->close();
    }

    void eachTestClickSpeaksThePhraseOnce() {
        OnSettings o;
        auto* t = openWindow<SpeechTestWindow>(*o.w);
        for (int n = 0; n < 3; ++n)
            QTest::mouseClick(t->CmdTestSpeech, Qt::LeftButton);
        QCOMPARE(o.rig.speech.spoken, QStringList(3, QStringLiteral("this is a test")));
        QCOMPARE(o.rig.clock.t, 1000.0);  // no click waited for the speech
        // No voice: nothing is shown and the window stays.
        o.rig.speech.broken = true;
        QTest::mouseClick(t->CmdTestSpeech, Qt::LeftButton);
        QVERIFY(o.rig.messages.shown.isEmpty());
        QVERIFY(t->isVisible());
        t->close();
        QCOMPARE(o.rig.speech.stops, 1);  // its speech ends with the window
    }

    // Closing by the window's button or by the title bar: the main window comes back with the
    // Settings screen in front, showing the file's values again, and the gong plays again.
    void closingBringsTheMainWindowBack_data() {
        QTest::addColumn<bool>("install");
        QTest::addColumn<bool>("titleBar");
        QTest::newRow("test window, Close") << false << false;
        QTest::newRow("test window, title bar") << false << true;
        QTest::newRow("install window, Close") << true << false;
        QTest::newRow("install window, title bar") << true << true;
    }
    void closingBringsTheMainWindowBack() {
        QFETCH(bool, install);
        QFETCH(bool, titleBar);
        OnSettings o;
        SettingsScreen& s = *o.w->FrameSettings;
        const Options stored = controls(s, *o.w->FrameLang);
        QTest::mouseClick(s.OptSkin[5], Qt::LeftButton);  // not saved
        QTest::mouseClick(s.cmdAddSeconds, Qt::LeftButton);
        const QByteArray file = fileBytes(optionsFilePath(o.rig.appDir));

        QWidget* window = install ? static_cast<QWidget*>(openWindow<SpeechInstallWindow>(*o.w))
                                  : openWindow<SpeechTestWindow>(*o.w);
        QVERIFY(window);
        QVERIFY(o.w->isHidden());
        QPointer<QWidget> alive(window);
        QPushButton* close = install ? static_cast<SpeechInstallWindow*>(window)->CmdInstallClose
                                     : static_cast<SpeechTestWindow*>(window)->CmdCloseSpeech;
        if (titleBar)
            closeFromTitleBar(window);
        else
            QTest::mouseClick(close, Qt::LeftButton);

        QVERIFY(window->isHidden());
        QVERIFY(o.w->isVisible());
        QVERIFY(s.isVisible());
        QVERIFY(controls(s, *o.w->FrameLang) == stored);
        QCOMPARE(o.rig.media.calls.count("play"), 2);
        QCOMPARE(o.rig.media.calls.last(), QStringLiteral("play"));
        QCOMPARE(fileBytes(optionsFilePath(o.rig.appDir)), file);
        discardClosedWindows();
        QVERIFY(alive.isNull());

        // A fresh window each time: the same button opens one again.
        QWidget* again = install ? static_cast<QWidget*>(openWindow<SpeechInstallWindow>(*o.w))
                                 : openWindow<SpeechTestWindow>(*o.w);
        QVERIFY(again);
        again->close();
    }

    // The command that installs the engine's voices lands on the clipboard, and the carer is
    // told so and what to do with it; the window stays open. Each click copies it again.
    void copyInstallCommandPutsItOnTheClipboard() {
        OnSettings o;
        o.rig.speech.about.voicesPackage = QStringLiteral("voices-of-fake");
        auto* i = openWindow<SpeechInstallWindow>(*o.w);
        const QString command = QStringLiteral("sudo apt install --reinstall voices-of-fake");
        for (int click = 1; click <= 2; ++click) {
            QGuiApplication::clipboard()->setText(QStringLiteral("something else"));
            QTest::mouseClick(i->CmdCopyInstall, Qt::LeftButton);
            QCOMPARE(QGuiApplication::clipboard()->text(), command);
            QCOMPARE(o.rig.messages.shown.size(), click);
            QCOMPARE(o.rig.messages.shown.last().text,
                     "The install command has been copied:\r" + command +
                         "\rPaste it into a terminal and press Enter.");
            QCOMPARE(o.rig.messages.shown.last().buttons, MessageButtons::Ok);
            QVERIFY(i->isVisible());
        }
        QVERIFY(o.rig.shell.opened.isEmpty());
        i->close();
    }
};

QTEST_MAIN(SpeechWindowsTest)
#include "test_speech_windows.moc"
