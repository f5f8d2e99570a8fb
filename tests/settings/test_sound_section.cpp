// The carer's sound section on its own: it shows vellaro.conf's values, takes the carer's by
// keyboard, and saves them where the next start reads them.
#include <QApplication>
#include <QCheckBox>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

#include "FileBytes.h"
#include "settings/AppConfig.h"
#include "settings/SoundSection.h"

using namespace vellaro;
using namespace vellaro::test;

class SoundSectionTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void loadChangeByKeyboardSaveReadBack() {
        QTemporaryDir dir;
        const QString path = dir.filePath(AppConfig::fileName());
        writeFile(path,
                  "[sound]\nVolume=40\nVolumeCeiling=70\nVolumeButtons=1\n"
                  "[switches]\nAcceptMs=50\n");
        AppConfig config(dir.path());
        config.load();
        SoundSection section;
        section.load(config);
        QCOMPARE(section.SpinVolume->value(), 40);
        QCOMPARE(section.SpinVolumeCeiling->value(), 70);
        QVERIFY(section.CheckVolumeButtons->isChecked());
        QVERIFY(!section.CheckLevelSongs->isChecked());

        section.show();
        QVERIFY(QTest::qWaitForWindowExposed(&section));
        section.activateWindow();
        section.SpinVolume->setFocus();
        // Tab reaches every control in order; a lower ceiling takes the start level down.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), section.SpinVolumeCeiling);
        QTest::keyClick(section.SpinVolumeCeiling, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(section.SpinVolumeCeiling, QStringLiteral("30"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(section.SpinVolume->value(), 30);
        QCOMPARE(QApplication::focusWidget(), section.CheckVolumeButtons);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), section.CheckLevelSongs);
        QTest::keyClick(section.CheckLevelSongs, Qt::Key_Space);
        QVERIFY(section.CheckLevelSongs->isChecked());

        QVERIFY(section.save(config));
        AppConfig again(dir.path());
        again.load();
        QCOMPARE(again.sound().Volume, 30);
        QCOMPARE(again.sound().VolumeCeiling, 30);
        QVERIFY(again.sound().VolumeButtons);
        QVERIFY(again.sound().LevelSongs);
        QCOMPARE(again.switches().AcceptMs, 50);
    }
};

QTEST_MAIN(SoundSectionTest)
#include "test_sound_section.moc"
