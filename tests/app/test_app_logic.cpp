// The shell's rules on their own: screen check, twips, centring, the folders of the files.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "FileBytes.h"
#include "app/AppDirectory.h"
#include "app/ScreenCheck.h"
#include "base/Twips.h"
#include "settings/AppConfig.h"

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

    void writableProgramDirectoryIsPortable() {
        QTemporaryDir program;
        const AppFolders f =
            applicationFolders(program.path(), true, noEnvironment, QStringLiteral("/home/x"));
        for (const QString& folder : {f.data, f.shipped, f.config, f.state, f.cache})
            QCOMPARE(folder, program.path());
        QCOMPARE(f.logs, program.path() + QStringLiteral("/logs"));
    }

    // share/vellaro beside bin/ is read in place even when the prefix is writable; a read-only
    // program folder with no such neighbour holds the shipped files itself.
    void installedCopyReadsItsShippedFilesInPlace_data() {
        QTest::addColumn<bool>("prefixLayout");
        QTest::addColumn<bool>("writable");
        QTest::newRow("prefix, writable") << true << true;
        QTest::newRow("prefix, read-only") << true << false;
        QTest::newRow("read-only folder alone") << false << false;
    }
    void installedCopyReadsItsShippedFilesInPlace() {
        QFETCH(bool, prefixLayout);
        QFETCH(bool, writable);
        QTemporaryDir prefix;
        const QString bin = prefix.path() + QStringLiteral("/bin");
        const QString share = prefix.path() + QStringLiteral("/share/vellaro");
        QDir().mkpath(bin);
        if (prefixLayout)
            QDir().mkpath(share);
        const AppFolders f =
            applicationFolders(bin, writable, noEnvironment, QStringLiteral("/home/x"));
        QCOMPARE(f.shipped, prefixLayout ? share : bin);
        QCOMPARE(f.data, QStringLiteral("/home/x/.local/share/vellaro"));
    }

    void xdgFolders_data() {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QStringList>("expected");  // data, config, state, logs, cache
        QTest::newRow("unset") << QString()
                               << QStringList{"/home/x/.local/share/vellaro",
                                              "/home/x/.config/vellaro",
                                              "/home/x/.local/state/vellaro",
                                              "/home/x/.local/state/vellaro/logs",
                                              "/home/x/.cache/vellaro"};
        QTest::newRow("set") << "/srv/VAR"
                             << QStringList{"/srv/XDG_DATA_HOME/vellaro",
                                            "/srv/XDG_CONFIG_HOME/vellaro",
                                            "/srv/XDG_STATE_HOME/vellaro",
                                            "/srv/XDG_STATE_HOME/vellaro/logs",
                                            "/srv/XDG_CACHE_HOME/vellaro"};
        QTest::newRow("relative is ignored")
            << "rel/VAR"
            << QStringList{"/home/x/.local/share/vellaro", "/home/x/.config/vellaro",
                           "/home/x/.local/state/vellaro", "/home/x/.local/state/vellaro/logs",
                           "/home/x/.cache/vellaro"};
    }
    void xdgFolders() {
        QFETCH(QString, value);
        QFETCH(QStringList, expected);
        // Each variable's value names the variable, so a mix-up shows.
        const auto environment = [&](const char* name) {
            return QString(value).replace(QStringLiteral("VAR"), QString::fromLatin1(name));
        };
        const AppFolders f =
            AppFolders::installed(QStringLiteral("/usr/share/vellaro"), environment, "/home/x");
        QCOMPARE((QStringList{f.data, f.config, f.state, f.logs, f.cache}), expected);
    }

    // The carer's own file of a shipped name takes the shipped one's place; vellaro.conf is
    // written to the user's folder, starting from the shipped one so its defaults stay.
    void carersOwnFileTakesTheShippedOnesPlace() {
        QTemporaryDir shipped, home;
        const AppFolders f = AppFolders::installed(shipped.path(), noEnvironment, home.path());
        QVERIFY(f.make());
        writeFile(shipped.path() + "/vellaro_big1.jpg", "shipped skin");
        writeFile(shipped.path() + "/aobj_gong.wav", "shipped gong");
        writeFile(shipped.path() + "/vellaro.conf", "[display]\nFullScreen=1\n");
        writeFile(f.data + "/vellaro_big1.jpg", "carer's skin");
        QCOMPARE(fileBytes(f.find("vellaro_big1.jpg")), QByteArray("carer's skin"));
        QCOMPARE(fileBytes(f.find("aobj_gong.wav")), QByteArray("shipped gong"));
        QCOMPARE(f.configFileToRead(), shipped.path() + "/vellaro.conf");

        AppConfig config(f);
        config.load();
        QVERIFY(config.display().FullScreen);
        PlayerSettings player = config.player();
        player.ShowTime = !player.ShowTime;
        QVERIFY(config.setPlayer(player));
        QCOMPARE(f.configFileToRead(), f.config + "/vellaro.conf");
        AppConfig again(f);
        again.load();
        QVERIFY(again.display().FullScreen);
        QCOMPARE(again.player().ShowTime, player.ShowTime);
        QCOMPARE(fileBytes(shipped.path() + "/vellaro.conf"),
                 QByteArray("[display]\nFullScreen=1\n"));
    }

  private:
    static QString noEnvironment(const char*) { return {}; }
};

QTEST_GUILESS_MAIN(AppLogicTest)
#include "test_app_logic.moc"
