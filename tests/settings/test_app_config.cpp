// vellaro.conf: what a missing file, bad values and good ones read as, and what a save keeps.
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "FileBytes.h"
#include "settings/AppConfig.h"

using namespace vellaro;
using namespace vellaro::test;

Q_DECLARE_METATYPE(vellaro::SwitchSettings)

namespace {

SwitchSettings tuned() {
    SwitchSettings s;
    s.AcceptMs = 120;
    s.IgnoreRepeatMs = 5000;
    s.FirstStepDelayMs = 1500;
    s.HoldGraceMs = 0;
    s.Switch1Keys = {QStringLiteral("F7")};
    s.Switch2Keys = {QStringLiteral("F8"), QStringLiteral("2")};
    s.Switch1Buttons = {1, 3};
    s.Joystick = false;
    return s;
}

}  // namespace

class AppConfigTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void reads_data() {
        QTest::addColumn<bool>("present");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<SwitchSettings>("switches");
        QTest::addColumn<bool>("duck");

        QTest::newRow("missing file: the defaults")
            << false << QByteArray() << SwitchSettings{} << false;
        QTest::newRow("empty file: the defaults")
            << true << QByteArray() << SwitchSettings{} << false;
        QTest::newRow("good values") << true
                                     << QByteArray(
                                            "[switches]\r\nAcceptMs=120\r\n"
                                            "IgnoreRepeatMs=5000\r\nFirstStepDelayMs= 1500\r\n"
                                            "HoldGraceMs=0\r\nSwitch1Keys=F7\r\n"
                                            "Switch2Keys=F8, 2\r\nSwitch1Buttons=1, 3\r\n"
                                            "Joystick=0\r\n[sound]\r\nDuckUnderSpeech=1\r\n")
                                     << tuned() << true;
        QTest::newRow("bad values: each takes its default")
            << true
            << QByteArray(
                   "[switches]\nAcceptMs=5001\nIgnoreRepeatMs=-1\nFirstStepDelayMs=1.5\n"
                   "HoldGraceMs=soon\nSwitch1Keys=\nSwitch2Keys=,\n"
                   "Switch1Buttons=1, 0\nSwitch2Buttons=x\nJoystick=2\n"
                   "[sound]\nDuckUnderSpeech=yes\n")
            << SwitchSettings{} << false;
        QTest::newRow("keys in the wrong section are not read")
            << true << QByteArray("AcceptMs=300\n[sound]\nAcceptMs=300\n") << SwitchSettings{}
            << false;
        QTest::newRow("not a text file at all") << true
                                                << QByteArray(
                                                       "\x00\xff\xfe[switches\x00"
                                                       "AcceptMs=9",
                                                       22)
                                                << SwitchSettings{} << false;
    }

    void reads() {
        QFETCH(bool, present);
        QFETCH(QByteArray, bytes);
        QFETCH(SwitchSettings, switches);
        QFETCH(bool, duck);
        QTemporaryDir dir;
        if (present)
            writeFile(dir.filePath(AppConfig::fileName()), bytes);
        AppConfig config(dir.path());
        config.load();
        QCOMPARE(config.switches().AcceptMs, switches.AcceptMs);
        QCOMPARE(config.switches().IgnoreRepeatMs, switches.IgnoreRepeatMs);
        QCOMPARE(config.switches().FirstStepDelayMs, switches.FirstStepDelayMs);
        QCOMPARE(config.switches().HoldGraceMs, switches.HoldGraceMs);
        QCOMPARE(config.switches().Switch1Keys, switches.Switch1Keys);
        QCOMPARE(config.switches().Switch2Keys, switches.Switch2Keys);
        QCOMPARE(config.switches().Switch1Buttons, switches.Switch1Buttons);
        QCOMPARE(config.switches().Switch2Buttons, switches.Switch2Buttons);
        QCOMPARE(config.switches().Joystick, switches.Joystick);
        QCOMPARE(config.sound().DuckUnderSpeech, duck);
    }

    // Each key of [display] read alone, so a key read in another's place shows.
    void display_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("scale");
        QTest::addColumn<bool>("full");
        QTest::addColumn<bool>("movie");
        QTest::newRow("missing: the design size in a window")
            << QByteArray() << false << false << false;
        QTest::newRow("scale on") << QByteArray("[display]\nScaleToFit=1\n") << true << false
                                  << false;
        QTest::newRow("scale off")
            << QByteArray("[display]\nScaleToFit=0\n") << false << false << false;
        QTest::newRow("scale bad: the default")
            << QByteArray("[display]\nScaleToFit=big\n") << false << false << false;
        QTest::newRow("another section's key")
            << QByteArray("[switches]\nScaleToFit=1\nFullScreen=1\n") << false << false << false;
        QTest::newRow("full screen on")
            << QByteArray("[display]\nFullScreen=true\n") << false << true << false;
        QTest::newRow("full screen bad: the default")
            << QByteArray("[display]\nFullScreen=yes\n") << false << false << false;
        QTest::newRow("movie full screen on")
            << QByteArray("[display]\nMovieFullScreen= 1\n") << false << false << true;
        QTest::newRow("movie full screen bad: the default")
            << QByteArray("[display]\nMovieFullScreen=2\n") << false << false << false;
        QTest::newRow("a new installation's file")
            << QByteArray("[display]\r\nFullScreen=1\r\nScaleToFit=1\r\n") << true << true << false;
    }
    void display() {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, scale);
        QFETCH(bool, full);
        QFETCH(bool, movie);
        QTemporaryDir dir;
        writeFile(dir.filePath(AppConfig::fileName()), bytes);
        AppConfig config(dir.path());
        config.load();
        QCOMPARE(config.display().ScaleToFit, scale);
        QCOMPARE(config.display().FullScreen, full);
        QCOMPARE(config.display().MovieFullScreen, movie);
    }

    // The carer's display choices come back from the file, and the other sections stay.
    void displayRoundTrip() {
        QTemporaryDir dir;
        const QString path = dir.filePath(AppConfig::fileName());
        writeFile(path, "[switches]\nAcceptMs=50\n[display]\nScaleToFit=1\n");
        AppConfig config(dir.path());
        config.load();
        for (const DisplaySettings& chosen :
             {DisplaySettings{false, true, true}, DisplaySettings{true, false, false},
              DisplaySettings{true, true, false}}) {
            QVERIFY(config.setDisplay(chosen));
            AppConfig again(dir.path());
            again.load();
            QCOMPARE(again.display(), chosen);
            QCOMPARE(again.switches().AcceptMs, 50);
        }
    }

    // Voice names hold blanks, brackets and commas; a script may write them without quotes.
    void voice_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("voice");
        QTest::newRow("missing: the desktop's") << QByteArray() << QString();
        QTest::newRow("a name") << QByteArray("[speech]\nVoice=German\n")
                                << QStringLiteral("German");
        QTest::newRow("a comma, unquoted")
            << QByteArray("[speech]\nVoice=English (America, New York City)\n")
            << QStringLiteral("English (America, New York City)");
        QTest::newRow("a comma, quoted")
            << QByteArray("[speech]\nVoice=\"English (America, New York City)\"\n")
            << QStringLiteral("English (America, New York City)");
        QTest::newRow("blanks round it")
            << QByteArray("[speech]\nVoice=  German \n") << QStringLiteral("German");
    }
    void voice() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, voice);
        QTemporaryDir dir;
        writeFile(dir.filePath(AppConfig::fileName()), bytes);
        AppConfig config(dir.path());
        config.load();
        QCOMPARE(config.speech().Voice, voice);

        // What a save writes, the next start reads back as it was.
        QVERIFY(config.setSpeech({QStringLiteral("English (America, New York City)")}));
        AppConfig again(dir.path());
        again.load();
        QCOMPARE(again.speech().Voice, QStringLiteral("English (America, New York City)"));
    }

    void player_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("resume");
        QTest::addColumn<bool>("showTime");
        QTest::newRow("missing: both off") << QByteArray() << false << false;
        QTest::newRow("both on") << QByteArray("[player]\nResume=1\nShowTime=true\n") << true
                                 << true;
        QTest::newRow("one on") << QByteArray("[player]\nResume=0\nShowTime=1\n") << false << true;
        QTest::newRow("bad: the default")
            << QByteArray("[player]\nResume=on\nShowTime=2\n") << false << false;
        QTest::newRow("another section's keys")
            << QByteArray("[sound]\nResume=1\nShowTime=1\n") << false << false;
    }
    void player() {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, resume);
        QFETCH(bool, showTime);
        QTemporaryDir dir;
        writeFile(dir.filePath(AppConfig::fileName()), bytes);
        AppConfig config(dir.path());
        config.load();
        QCOMPARE(config.player().Resume, resume);
        QCOMPARE(config.player().ShowTime, showTime);
    }

    // A script may put other sections in the file; a save from the screen keeps them, and
    // writes the names of the contract that the next start reads back.
    void saveKeepsOtherSections() {
        QTemporaryDir dir;
        const QString path = dir.filePath(AppConfig::fileName());
        writeFile(path, "[display]\nScale=2\n[switches]\nAcceptMs=50\nFutureKey=7\n");
        AppConfig config(dir.path());
        config.load();
        int told = 0;
        config.onChange([&told] { ++told; });
        QVERIFY(config.setSwitches(tuned()));
        QCOMPARE(told, 1);

        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray text = f.readAll();
        for (const char* line : {"Scale=2", "FutureKey=7", "AcceptMs=120", "Switch2Keys=F8, 2",
                                 "Switch1Buttons=1, 3", "Joystick=0", "DuckUnderSpeech=0"})
            QVERIFY2(text.contains(line), line);

        AppConfig again(dir.path());
        again.load();
        QCOMPARE(again.switches(), tuned());
    }

    void unwritableFileReportsButKeepsValues() {
        QTemporaryDir dir;
        writeFile(dir.filePath(QStringLiteral("file")), "not a folder");
        AppConfig config(dir.filePath(QStringLiteral("file/folder")));
        QVERIFY(!config.setSwitches(tuned()));
        QCOMPARE(config.switches(), tuned());
    }
};

QTEST_GUILESS_MAIN(AppConfigTest)
#include "test_app_config.moc"
