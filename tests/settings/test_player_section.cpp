// The player's section of vellaro.conf on the carer's screen: it shows the file's values, and
// what the carer sets is what the next start reads from the file.
#include <QCheckBox>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "FileBytes.h"
#include "settings/AppConfig.h"
#include "settings/PlayerSection.h"

using namespace vellaro;
using namespace vellaro::test;

class PlayerSectionTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void showsAndSavesTheFile_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("resumeShown");
        QTest::addColumn<bool>("timeShown");
        QTest::addColumn<bool>("resumeSet");
        QTest::addColumn<bool>("timeSet");
        QTest::newRow("no file: both off, the carer turns both on")
            << QByteArray() << false << false << true << true;
        QTest::newRow("both on, the carer turns Resume off")
            << QByteArray("[player]\nResume=1\nShowTime=1\n") << true << true << false << true;
        QTest::newRow("time on, the carer swaps them")
            << QByteArray("[player]\nShowTime=1\n") << false << true << true << false;
    }

    void showsAndSavesTheFile() {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, resumeShown);
        QFETCH(bool, timeShown);
        QFETCH(bool, resumeSet);
        QFETCH(bool, timeSet);
        QTemporaryDir dir;
        const QString path = dir.filePath(AppConfig::fileName());
        if (!bytes.isEmpty())
            writeFile(path, bytes + "[sound]\nDuckUnderSpeech=1\n");
        AppConfig config(dir.path());
        config.load();

        PlayerSection section;
        section.load(config);
        QCOMPARE(section.CheckResume->isChecked(), resumeShown);
        QCOMPARE(section.CheckShowTime->isChecked(), timeShown);

        // As the carer does it: a click on each box that changes.
        for (QCheckBox* box : {section.CheckResume, section.CheckShowTime}) {
            const bool wanted = box == section.CheckResume ? resumeSet : timeSet;
            if (box->isChecked() != wanted)
                QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, box->height() / 2));
        }
        QVERIFY(section.save(config));

        AppConfig again(dir.path());
        again.load();
        QCOMPARE(again.player().Resume, resumeSet);
        QCOMPARE(again.player().ShowTime, timeSet);
        QCOMPARE(again.sound().DuckUnderSpeech, !bytes.isEmpty());
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray text = f.readAll();
        QVERIFY(text.contains(resumeSet ? "Resume=1" : "Resume=0"));
        QVERIFY(text.contains(timeSet ? "ShowTime=1" : "ShowTime=0"));
    }

    void unwritableFileIsReported() {
        QTemporaryDir dir;
        writeFile(dir.filePath(QStringLiteral("file")), "not a folder");
        AppConfig config(dir.filePath(QStringLiteral("file/folder")));
        PlayerSection section;
        section.load(config);
        section.CheckResume->setChecked(true);
        QVERIFY(!section.save(config));
        QVERIFY(config.player().Resume);
    }
};

QTEST_MAIN(PlayerSectionTest)
#include "test_player_section.moc"
