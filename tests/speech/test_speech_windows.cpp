// The speech test and install windows on fakes: they take the main window's place while open,
// and closing them in any way brings it back with its activation steps.
#include <QCloseEvent>
#include <QGroupBox>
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
    QWidget* button = std::is_same_v<Window, SpeechTestWindow>
                          ? w.FrameGlobalOptions->CmdTestSpeech
                          : w.FrameGlobalOptions->CmdInstallSpeech;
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
        w->ShowAndActivate();
        QTest::mouseClick(w->FramePlaylistName->CmdGlobalOptions, Qt::LeftButton);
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
        QCOMPARE(i->FrSpeechInstall->title(), QStringLiteral("Microsoft Text-To-Speech"));
        QCOMPARE(i->FrSpeechInstall->palette().color(QPalette::Window), QColor(224, 224, 224));
        QCOMPARE(i->Shape7->geometry(), twipsRect(255, 360, 6180, 6315));
        QCOMPARE(i->Label39->text(), QStringLiteral("Important:  Please read these instructions "
                                                    "carefully before installing"));
        for (QLabel* heading : {i->Label39, i->Label41, i->Label42}) {
            QVERIFY(heading->font().bold());
            QCOMPARE(heading->font().pointSizeF(), 9.75);
        }
        QCOMPARE(i->Label41->text(), QStringLiteral("Step One:  Install spchapi.exe"));
        QCOMPARE(i->Label42->text(), QStringLiteral("Step Two:  Install tv_enua.exe"));
        QVERIFY(i->Label40->text().contains("computer.  It comes installed"));
        QVERIFY(i->Label2->text().contains("has \"Synthesized Speech\" installed on it.\" to"));
        const std::pair<QPushButton*, QRect> buttons[] = {
            {i->CndInstallSpchapi, {2130, 3285, 2595, 360}},
            {i->CndInstallTvua, {2130, 4680, 2595, 360}},
            {i->CmdInstallClose, {2175, 6750, 2595, 360}},
        };
        for (const auto& [b, t] : buttons)
            QCOMPARE(b->geometry(), twipsRect(t.x(), t.y(), t.width(), t.height()));
        QCOMPARE(i->CndInstallSpchapi->text(), QStringLiteral("Install spchapi.exe"));
        QCOMPARE(i->CndInstallTvua->text(), QStringLiteral("Install tv_enua.exe"));
        QCOMPARE(i->CmdInstallClose->text(), QStringLiteral("Close"));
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
        SettingsScreen& s = *o.w->FrameGlobalOptions;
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

    void installButtonsOpenTheirFilesThroughTheDesktop_data() {
        QTest::addColumn<bool>("second");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("error");
        QTest::newRow("step one") << false << "Spchapi.exe"
                                  << "Error Running spchapi.exe";
        QTest::newRow("step two") << true << "tv_enua.exe"
                                  << "Error Running tv_enua.exe";
    }
    void installButtonsOpenTheirFilesThroughTheDesktop() {
        QFETCH(bool, second);
        QFETCH(QString, file);
        QFETCH(QString, error);
        OnSettings o;
        auto* i = openWindow<SpeechInstallWindow>(*o.w);
        QPushButton* button = second ? i->CndInstallTvua : i->CndInstallSpchapi;

        // Not delivered here: the carer is told and the window stays open.
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(o.rig.messages.shown.size(), 1);
        QCOMPARE(o.rig.messages.shown[0].text, error);
        QCOMPARE(o.rig.messages.shown[0].buttons, MessageButtons::Ok);
        QVERIFY(o.rig.shell.opened.isEmpty());
        QVERIFY(i->isVisible());

        // Delivered: each click hands it to the desktop once more, without waiting.
        const QString path = o.rig.appDir + "/" + file;
        writeFile(path, "MZ");
        QTest::mouseClick(button, Qt::LeftButton);
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(o.rig.shell.opened, QStringList(2, path));
        QCOMPARE(o.rig.messages.shown.size(), 1);
        QVERIFY(i->isVisible());
        i->close();
    }
};

QTEST_MAIN(SpeechWindowsTest)
#include "test_speech_windows.moc"
