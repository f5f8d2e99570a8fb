// The shell's rules on their own: screen check, twips, centring, the application directory.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "FileBytes.h"
#include "app/AppDirectory.h"
#include "app/ScreenCheck.h"
#include "base/Twips.h"

using namespace vellaro;
using namespace vellaro::test;

class AppLogicTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void screenCheck_data() {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<bool>("passes");
        QTest::newRow("exact minimum") << QSize(1000, 700) << true;
        QTest::newRow("just below the named 1024x768") << QSize(1023, 767) << true;
        QTest::newRow("large") << QSize(3840, 2160) << true;
        QTest::newRow("one pixel too narrow") << QSize(999, 768) << false;
        QTest::newRow("one pixel too low") << QSize(1000, 699) << false;
        QTest::newRow("nothing") << QSize(0, 0) << false;
    }
    void screenCheck() {
        QFETCH(QSize, screen);
        QFETCH(bool, passes);
        QCOMPARE(!screenTooSmallMessage(screen).has_value(), passes);
    }

    void screenCheckMessageNamesTheSize() {
        auto m = screenTooSmallMessage({999, 768});
        QVERIFY(m);
        QCOMPARE(*m, QStringLiteral("Problem: Minimum requirement not met.\n\n"
                                    "The minimum screen resolution for Switch Accessible Vellaro "
                                    "must be 1024x768.\n\n"
                                    "Your screen resolution is set to 999x768.\n\n"
                                    "The program is going to terminate."));
    }

    void twipsToPixelsRoundsHalvesToEven_data() {
        QTest::addColumn<double>("twips");
        QTest::addColumn<int>("pixels");
        QTest::newRow("whole") << 4500.0 << 300;
        QTest::newRow("below half") << 7.0 << 0;
        QTest::newRow("half to even, down") << 7.5 << 0;
        QTest::newRow("half to even, up") << 22.5 << 2;
        QTest::newRow("above half") << 8.0 << 1;
        QTest::newRow("negative") << -1501.0 << -100;
        QTest::newRow("movie area left") << 2621.5 << 175;
    }
    void twipsToPixelsRoundsHalvesToEven() {
        QFETCH(double, twips);
        QFETCH(int, pixels);
        QCOMPARE(twipsToPixels(twips), pixels);
    }

    void centring() {
        // The main menu panel on a 1024 x 768 window.
        QCOMPARE(centredOffset(1024 * 15, 9870), (15360.0 - 9870) / 2);
        // A panel larger than its window goes above and left of it, as the rule gives.
        QCOMPARE(centredOffset(9000, 10020), -510.0);
    }

    void writableProgramDirectoryIsUsedAsItIs() {
        QTemporaryDir program;
        QCOMPARE(applicationDirectory(program.path(), QStringLiteral("vellaro"), true,
                                      QStringLiteral("/nonexistent"), QStringLiteral("/home/x")),
                 program.path());
    }

    void installedCopySeedsTheUserDataDirectory() {
        QTemporaryDir program, data;
        writeFile(program.path() + QStringLiteral("/vellaro"), "program");
        writeFile(program.path() + QStringLiteral("/aobj_options.cfg"), "shipped");
        writeFile(program.path() + QStringLiteral("/aobj_gong.wav"), "gong");
        QDir(program.path()).mkdir(QStringLiteral("subfolder"));
        const QString expected = data.path() + QStringLiteral("/vellaro");
        QDir().mkpath(expected);
        writeFile(expected + QStringLiteral("/aobj_options.cfg"), "carer's own");

        QString dir = applicationDirectory(program.path(), QStringLiteral("vellaro"), false,
                                           data.path(), QStringLiteral("/home/x"));
        QCOMPARE(dir, expected);
        QCOMPARE(fileBytes(dir + QStringLiteral("/aobj_options.cfg")), QByteArray("carer's own"));
        QCOMPARE(fileBytes(dir + QStringLiteral("/aobj_gong.wav")), QByteArray("gong"));
        QVERIFY(!QFile::exists(dir + QStringLiteral("/vellaro")));
        QVERIFY(!QFile::exists(dir + QStringLiteral("/subfolder")));
    }

    // The shipped vellaro.conf turns full screen on: a new directory gets it, an older
    // installation's directory (its settings file there, no vellaro.conf) does not.
    void newInstallationAloneGetsTheShippedConf_data() {
        QTest::addColumn<bool>("earlier");
        QTest::newRow("new installation") << false;
        QTest::newRow("earlier installation") << true;
    }
    void newInstallationAloneGetsTheShippedConf() {
        QFETCH(bool, earlier);
        QTemporaryDir program, data;
        writeFile(program.path() + QStringLiteral("/aobj_options.cfg"), "shipped");
        writeFile(program.path() + QStringLiteral("/vellaro.conf"), "[display]\nFullScreen=1\n");
        const QString user = data.path() + QStringLiteral("/vellaro");
        if (earlier) {
            QDir().mkpath(user);
            writeFile(user + QStringLiteral("/aobj_options.cfg"), "carer's own");
        }
        const QString dir = applicationDirectory(program.path(), QStringLiteral("vellaro"), false,
                                                 data.path(), QStringLiteral("/home/x"));
        QCOMPARE(QFile::exists(dir + QStringLiteral("/vellaro.conf")), !earlier);
        QVERIFY(QFile::exists(dir + QStringLiteral("/aobj_options.cfg")));
    }

    void userDataDirectory_data() {
        QTest::addColumn<QString>("xdg");
        QTest::addColumn<QString>("expected");
        QTest::newRow("set") << "/data/me"
                             << "/data/me/vellaro";
        QTest::newRow("unset") << ""
                               << "/home/x/.local/share/vellaro";
        QTest::newRow("relative is ignored") << "rel/dir"
                                             << "/home/x/.local/share/vellaro";
    }
    void userDataDirectory() {
        QFETCH(QString, xdg);
        QFETCH(QString, expected);
        QCOMPARE(vellaro::userDataDirectory(xdg, QStringLiteral("/home/x")), expected);
    }
};

QTEST_GUILESS_MAIN(AppLogicTest)
#include "test_app_logic.moc"
