// The Display and Sound Settings screen: filled from vellaro.conf when it opens, written back by
// Save only, and worked from the keyboard alone.
#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "Fakes.h"
#include "FileBytes.h"
#include "settings/AppConfig.h"
#include "settings/ConfigScreen.h"
#include "settings/DisplaySection.h"

using namespace vellaro;
using namespace vellaro::test;

namespace {

struct Screen {
    explicit Screen(const QByteArray& file) : config(dir.path()) {
        writeFile(path(), file);
        display = new DisplaySection;
        screen = new ConfigScreen(config, {display}, messages, &window);
        window.resize(screen->size());
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        screen->open();
    }
    QString path() const { return dir.filePath(AppConfig::fileName()); }
    void key(int k) { QTest::keyClick(QApplication::focusWidget(), Qt::Key(k)); }

    QTemporaryDir dir;
    AppConfig config;
    FakeMessageBoxes messages;
    QWidget window;
    DisplaySection* display;
    ConfigScreen* screen;
};

}  // namespace

class ConfigScreenTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void opensWithTheFileValues() {
        Screen s("[display]\nScaleToFit=1\nMovieFullScreen=1\n");
        QVERIFY(!s.display->CheckFullScreen->isChecked());
        QVERIFY(s.display->CheckMovieFullScreen->isChecked());
        QVERIFY(s.display->CheckScaleToFit->isChecked());
        // The keyboard starts on the first choice.
        QCOMPARE(QApplication::focusWidget(), s.display->CheckFullScreen);
    }

    // Tab, Space and Enter alone: the choices go to the file, the other sections stay.
    void theKeyboardChangesAndSaves() {
        Screen s("[switches]\nAcceptMs=80\n[display]\nScaleToFit=1\n");
        QSignalSpy closed(s.screen, &ConfigScreen::closed);
        s.key(Qt::Key_Space);  // full screen on
        s.key(Qt::Key_Tab);
        s.key(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), s.display->CheckScaleToFit);
        s.key(Qt::Key_Space);  // scaling off
        s.key(Qt::Key_Return);
        QCOMPARE(closed.count(), 1);
        AppConfig again(s.dir.path());
        again.load();
        QCOMPARE(again.display(), (DisplaySettings{false, true, false}));
        QCOMPARE(again.switches().AcceptMs, 80);
        QVERIFY(s.messages.shown.isEmpty());
    }

    void cancelLeavesTheFileAsItWas_data() {
        QTest::addColumn<bool>("escape");
        QTest::newRow("Escape") << true;
        QTest::newRow("Cancel") << false;
    }
    void cancelLeavesTheFileAsItWas() {
        QFETCH(bool, escape);
        const QByteArray before("[display]\nFullScreen=1\n");
        Screen s(before);
        QSignalSpy closed(s.screen, &ConfigScreen::closed);
        s.display->CheckFullScreen->setChecked(false);
        s.display->CheckMovieFullScreen->setChecked(true);
        if (escape)
            s.key(Qt::Key_Escape);
        else
            s.screen->CmdConfigCancel->click();
        QCOMPARE(closed.count(), 1);
        QCOMPARE(fileBytes(s.path()), before);
        // Opened again, it shows the file, not the choices left behind.
        s.screen->open();
        QVERIFY(s.display->CheckFullScreen->isChecked());
        QVERIFY(!s.display->CheckMovieFullScreen->isChecked());
    }

    void aFileThatCannotBeWrittenIsTold() {
        Screen s("");
        QFile::remove(s.path());
        QVERIFY(QDir(s.dir.path()).mkdir(AppConfig::fileName()));  // a folder in its place
        s.screen->CmdConfigSave->click();
        QCOMPARE(s.messages.shown.size(), 1);
        QVERIFY(s.messages.texts().first().contains(s.path()));
    }
};

QTEST_MAIN(ConfigScreenTest)
#include "test_config_screen.moc"
