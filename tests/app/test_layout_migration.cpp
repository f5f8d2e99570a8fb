// An upgrade from the layout that copied every shipped file into the user's data folder and kept
// vellaro.conf, the logs, the resume point and the level cache there too.
#include <QDir>
#include <QDirIterator>
#include <QMap>
#include <QTemporaryDir>
#include <QtTest>

#include "FileBytes.h"
#include "app/LayoutMigration.h"
#include "playlists/PlaylistFile.h"

using namespace vellaro;
using namespace vellaro::test;

namespace {

// A few shipped files with real bytes, each unlike the others.
const QMap<QString, QByteArray> kShipped = {
    {"aobj_options.cfg", "shipped settings\r\n"},
    {"vellaro.conf", "[display]\nFullScreen=1\n"},
    {"vellaro_big1.jpg", QByteArray("\xff\xd8\xff\xe0 shipped skin")},
    {"aobj_gong.wav", "RIFF shipped gong"},
    {"big_top.mp3", "ID3 shipped song"},
    {"aobj_user_guide.htm", "<html>guide</html>"},
};

struct Home {
    QTemporaryDir root;
    QString shipped = root.path() + "/usr/share/vellaro";
    AppFolders folders = AppFolders::installed(
        shipped, [](const char*) { return QString(); }, root.path() + "/home");

    Home() {
        QDir().mkpath(shipped);
        for (auto [name, bytes] : kShipped.asKeyValueRange())
            writeFile(shipped + '/' + name, bytes);
    }
    QString data(const QString& name) const { return folders.data + '/' + name; }

    // The folder the earlier version left: a copy of every shipped file, the carer's changed
    // settings file and skin picture, a playlist of their own beside a starter one, a log, the
    // resume point and the level cache.
    void earlierLayout(bool withConf = true) {
        QDir().mkpath(folders.data + "/logs");
        for (auto [name, bytes] : kShipped.asKeyValueRange()) {
            if (withConf || name != "vellaro.conf")
                writeFile(data(name), bytes);
        }
        writeFile(data("aobj_options.cfg"), "carer's settings with their words\r\n");
        writeFile(data("vellaro_big1.jpg"), "carer's photo of the class");
        writeFile(data("Mine.pln"), formatPlaylist({data("big_top.mp3"), "/music/own song.mp3",
                                                    data("vellaro_big1.jpg")}));
        writeFile(data("Childrens Music.pln"), formatPlaylist({data("big_top.mp3")}));
        writeFile(data("logs/2026-11-02.txt"), "a day's log");
        writeFile(data("vellaro-resume.json"), "{\"resume\":1}");
        writeFile(data("vellaro_levels.txt"), "big_top.mp3 -3.5");
    }

    // Every file under the root, by path, with its bytes; the root's own path, which playlists
    // hold, stands as "<root>".
    QMap<QString, QByteArray> tree() const {
        QMap<QString, QByteArray> files;
        QDirIterator it(root.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            files[path.mid(root.path().size())] =
                fileBytes(path).replace(root.path().toUtf8(), "<root>");
        }
        return files;
    }
};

// What a start finds: each file the program looks up is there, and every playlist entry that
// was playable still is.
void checkUsable(const Home& h, const QString& when) {
    for (const QString& name : kShipped.keys())
        QVERIFY2(QFile::exists(h.folders.find(name)), qPrintable(when + ": " + name));
    QCOMPARE(fileBytes(h.folders.find("aobj_options.cfg")),
             QByteArray("carer's settings with their words\r\n"));
    QCOMPARE(fileBytes(h.folders.find("vellaro_big1.jpg")),
             QByteArray("carer's photo of the class"));
    for (const char* playlist : {"Mine.pln", "Childrens Music.pln"}) {
        for (const QString& entry : parsePlaylist(fileBytes(h.data(playlist)))) {
            if (!entry.startsWith("/music/"))
                QVERIFY2(QFile::exists(entry), qPrintable(when + ": " + entry));
        }
    }
}

}  // namespace

class LayoutMigrationTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void upgradeKeepsChangedFilesAndDeliversTheShippedOnes() {
        Home h;
        h.earlierLayout();
        migrateEarlierLayout(h.folders);

        const QString s = "<root>/usr/share/vellaro", d = "<root>/home/.local/share/vellaro";
        const QMap<QString, QByteArray> expected = {
            {"/home/.local/share/vellaro/aobj_options.cfg",
             "carer's settings with their words\r\n"},
            {"/home/.local/share/vellaro/vellaro_big1.jpg", "carer's photo of the class"},
            {"/home/.local/share/vellaro/Mine.pln",
             formatPlaylist({s + "/big_top.mp3", "/music/own song.mp3", d + "/vellaro_big1.jpg"})},
            {"/home/.local/share/vellaro/Childrens Music.pln",
             formatPlaylist({s + "/big_top.mp3"})},
            {"/home/.config/vellaro/vellaro.conf", kShipped["vellaro.conf"]},
            {"/home/.local/state/vellaro/vellaro-resume.json", "{\"resume\":1}"},
            {"/home/.local/state/vellaro/logs/2026-11-02.txt", "a day's log"},
            {"/home/.cache/vellaro/vellaro_levels.txt", "big_top.mp3 -3.5"},
        };
        QMap<QString, QByteArray> got = h.tree();
        for (const QString& name : kShipped.keys())
            QCOMPARE(got.take("/usr/share/vellaro/" + name), kShipped[name]);
        QCOMPARE(got, expected);
        QVERIFY(!QFileInfo::exists(h.data("logs")));
        checkUsable(h, "after");
        QVERIFY(planMigration(h.folders).isEmpty());
    }

    // A start killed after any step leaves a folder the next start works from and finishes.
    void cutAfterEachStep() {
        Home whole;
        whole.earlierLayout();
        const qsizetype steps = planMigration(whole.folders).size();
        migrateEarlierLayout(whole.folders);
        QVERIFY(steps > 5);

        for (qsizetype cut = 0; cut <= steps; ++cut) {
            Home h;
            h.earlierLayout();
            const QList<MigrationStep> plan = planMigration(h.folders);
            QCOMPARE(plan.size(), steps);
            for (qsizetype i = 0; i < cut; ++i)
                QVERIFY(runMigrationStep(plan[i]));
            const QString when = QStringLiteral("cut after %1 steps").arg(cut);
            checkUsable(h, when);
            migrateEarlierLayout(h.folders);
            QVERIFY2(h.tree() == whole.tree(), qPrintable(when));
        }
    }

    // vellaro.conf's shipped full screen reaches only folders that had one: an earlier version
    // without it kept a framed window, and a folder already moved is left alone.
    void fullScreenOnlyWhereTheFolderHadIt_data() {
        QTest::addColumn<bool>("earlierWithConf");
        QTest::addColumn<bool>("earlierWithoutConf");
        QTest::addColumn<QByteArray>("conf");
        QTest::newRow("earlier, with vellaro.conf") << true << false << kShipped["vellaro.conf"];
        QTest::newRow("older, no vellaro.conf") << false << true << QByteArray();
        QTest::newRow("today's layout") << false << false << QByteArray("<unreadable>");
    }
    void fullScreenOnlyWhereTheFolderHadIt() {
        QFETCH(bool, earlierWithConf);
        QFETCH(bool, earlierWithoutConf);
        QFETCH(QByteArray, conf);
        Home h;
        if (earlierWithConf || earlierWithoutConf) {
            h.earlierLayout(earlierWithConf);
        } else {
            QDir().mkpath(h.folders.data);
            writeFile(h.data("aobj_options.cfg"), "carer's settings\r\n");
            writeFile(h.data("aobj_gong.wav"), "carer's own gong");
            QVERIFY(planMigration(h.folders).isEmpty());
        }
        migrateEarlierLayout(h.folders);
        QCOMPARE(fileBytes(h.folders.config + "/vellaro.conf"), conf);
    }
};

QTEST_GUILESS_MAIN(LayoutMigrationTest)
#include "test_layout_migration.moc"
