// What stands where the program reads a file may be no file: a pipe no one writes to, a link to a
// device that never ends, or a sparse file of a gigabyte. Every reader passes over it at once,
// as over a missing file, and leaves it as it is.
#include <sys/stat.h>
#include <QDate>
#include <QFile>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QtTest>

#include "Fakes.h"
#include "app/UserGuideWindow.h"
#include "base/ShippedFiles.h"
#include "drawings/ShippedPictures.h"
#include "media/GstSongLevels.h"
#include "platform/AppFolders.h"
#include "playback/Resume.h"
#include "playlists/PlaylistImporter.h"
#include "playlists/PlaylistStore.h"
#include "sessionlog/LogConfig.h"
#include "sessionlog/LogFiles.h"
#include "sessionlog/LogReader.h"
#include "settings/AppConfig.h"
#include "settings/Options.h"
#include "settings/OptionsFile.h"
#include "skins/PictureBox.h"

using namespace vellaro;
using namespace vellaro::test;

namespace {

enum class InTheWay { Pipe, LinkToZero, SparseGigabyte };

void putInTheWay(const QString& path, InTheWay what) {
    switch (what) {
        case InTheWay::Pipe:
            QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
            break;
        case InTheWay::LinkToZero:
            QVERIFY(QFile::link("/dev/zero", path));
            break;
        case InTheWay::SparseGigabyte: {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            QVERIFY(f.resize(qint64(1) << 30));
            break;
        }
    }
}

// One reader of the program: the file it reads, and what it gives for the file in the way
// (true: what it gives for no file).
struct Reader {
    const char* file;
    std::function<bool(const QString& dir, const QString& path)> readsAsNothing;
};

QList<Reader> readers() {
    return {
        {"aobj_options.cfg",
         [](const QString& dir, const QString&) {
             return readOptionsFile(dir).options.LangText == defaultOptions().LangText;
         }},
        {"vellaro.conf",
         [](const QString& dir, const QString&) {
             const AppFolders folders = AppFolders::portable(dir);
             AppConfig config(folders);
             config.load();
             PlayerSettings player;
             player.Resume = true;
             // Saving would read it first: the file is left alone, and the save says so.
             return config.switches().AcceptMs == SwitchSettings{}.AcceptMs &&
                    readLogEnabled(folders) && !config.setPlayer(player) &&
                    !saveLogEnabled(folders, false);
         }},
        {"vellaro-resume.json",
         [](const QString& dir, const QString&) {
             PlayerSettings settings;
             settings.Resume = true;
             Resume resume(settings, dir);
             return !resume.begin("A", {dir + "/a.mp3"}, {dir + "/a.mp3"});
         }},
        {"today's log",
         [](const QString& dir, const QString&) {
             return readSessionLogs(dir, QDate::currentDate(), QDate::currentDate()).isEmpty();
         }},
        {"vellaro_levels.txt",
         [](const QString&, const QString& path) {
             GstSongLevels levels([](const QString&, double) {});
             levels.setCacheFile(path);
             return true;
         }},
        {"Rock Music.pln",
         [](const QString& dir, const QString&) {
             return PlaylistStore(dir).load("Rock Music").songs.isEmpty();
         }},
        {"party.m3u",
         [](const QString& dir, const QString& path) {
             FakeFileChooser files;
             files.fileAnswers = {{path}};
             FakeMessageBoxes messages;
             FakeMediaProbe probe;
             const PlaylistStore store(dir);
             const Options options = defaultOptions();
             PlaylistImporter(files, messages, probe, store, options).import();
             return messages.texts().value(0).startsWith("The playlist " + path +
                                                         " could not be read: ") &&
                    store.names().isEmpty();
         }},
        {"vellaro_big1.jpg",
         [](const QString&, const QString& path) {
             PictureBox box(nullptr, 100, 100);
             box.loadPicture(path);
             return !box.hasPicture() && pictures::pictureAt(path, QSize(10, 10)).isNull();
         }},
        {"aobj_user_guide.htm",
         [](const QString&, const QString& path) {
             QWidget main;
             UserGuideWindow* guide = UserGuideWindow::openNew(
                 main, [] {}, path);
             const bool empty = guide->TextGuide->toPlainText().isEmpty();
             guide->close();
             delete guide;
             return empty;
         }},
    };
}

QString pathOf(const QString& dir, const char* file) {
    if (QLatin1String(file) == QLatin1String("today's log"))
        return dir + u'/' + logFileName(QDate::currentDate());
    return dir + u'/' + QLatin1String(file);
}

}  // namespace

Q_DECLARE_METATYPE(InTheWay)

class FilesInTheWayTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void everyReaderPassesOverWhatIsNoFile_data() {
        QTest::addColumn<InTheWay>("what");
        QTest::newRow("a pipe no one writes to") << InTheWay::Pipe;
        QTest::newRow("a link to /dev/zero") << InTheWay::LinkToZero;
        QTest::newRow("a sparse gigabyte") << InTheWay::SparseGigabyte;
    }
    void everyReaderPassesOverWhatIsNoFile() {
        QFETCH(InTheWay, what);
        for (const Reader& reader : readers()) {
            QTemporaryDir dir;
            const QString path = pathOf(dir.path(), reader.file);
            putInTheWay(path, what);
            QVERIFY2(reader.readsAsNothing(dir.path(), path), reader.file);
            // Still there as it was.
            struct stat info {};
            QVERIFY(::lstat(QFile::encodeName(path).constData(), &info) == 0);
        }
    }
};

QTEST_MAIN(FilesInTheWayTest)
#include "test_files_in_the_way.moc"
