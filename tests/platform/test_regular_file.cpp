// The one way the program reads a file: only a regular file, opened without waiting on a pipe,
// and never more than its format allows, whatever stands at the path.
#include <sys/stat.h>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "platform/MessageText.h"
#include "platform/RegularFile.h"
#include "platform/SafeSave.h"

using namespace vellaro;

namespace {

constexpr qint64 kBound = 100;

// What stands at the path: made in `dir`, the path returned.
enum class Kind {
    Regular,
    AtTheBound,
    OverTheBound,
    Sparse,
    Missing,
    Folder,
    Fifo,
    LinkToZero,
    KernelFile
};

QString make(const QTemporaryDir& dir, Kind kind) {
    const QString path = dir.filePath("file");
    QFile f(path);
    switch (kind) {
        case Kind::Regular:
            f.open(QIODevice::WriteOnly);
            f.write("line\n");
            break;
        case Kind::AtTheBound:
            f.open(QIODevice::WriteOnly);
            f.write(QByteArray(kBound, 'x'));
            break;
        case Kind::OverTheBound:
            f.open(QIODevice::WriteOnly);
            f.write(QByteArray(kBound + 1, 'x'));
            break;
        case Kind::Sparse:
            f.open(QIODevice::WriteOnly);
            f.resize(qint64(1) << 40);
            break;
        case Kind::Missing:
            break;
        case Kind::Folder:
            QDir(dir.path()).mkdir("file");
            break;
        case Kind::Fifo:
            ::mkfifo(QFile::encodeName(path).constData(), 0600);
            break;
        case Kind::LinkToZero:
            QFile::link("/dev/zero", path);
            break;
        case Kind::KernelFile:
            // A regular file that says it is empty and reads more than the bound.
            return "/proc/self/maps";
    }
    return path;
}

}  // namespace

Q_DECLARE_METATYPE(Kind)

class RegularFileTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void readsOnlyRegularFilesWithinTheBound_data() {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<bool>("read");
        QTest::addColumn<bool>("missing");
        QTest::addColumn<bool>("tooLarge");
        QTest::newRow("regular file") << Kind::Regular << true << false << false;
        QTest::newRow("at the bound") << Kind::AtTheBound << true << false << false;
        QTest::newRow("one byte over") << Kind::OverTheBound << false << false << true;
        QTest::newRow("sparse terabyte") << Kind::Sparse << false << false << true;
        QTest::newRow("missing") << Kind::Missing << false << true << false;
        QTest::newRow("folder") << Kind::Folder << false << false << false;
        QTest::newRow("pipe with no writer") << Kind::Fifo << false << false << false;
        QTest::newRow("link to /dev/zero") << Kind::LinkToZero << false << false << false;
        QTest::newRow("kernel file of no size") << Kind::KernelFile << false << false << true;
    }
    void readsOnlyRegularFilesWithinTheBound() {
        QFETCH(Kind, kind);
        QFETCH(bool, read);
        QFETCH(bool, missing);
        QFETCH(bool, tooLarge);
        QTemporaryDir dir;
        const QString path = make(dir, kind);

        FileOpening opening;
        const std::optional<QByteArray> bytes = readRegularFile(path, kBound, &opening);
        QCOMPARE(bytes.has_value(), read);
        QCOMPARE(opening.failure.isEmpty(), read);
        QCOMPARE(opening.missing, missing);
        QCOMPARE(opening.tooLarge, tooLarge);
        if (read) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(*bytes, file.readAll());
        }

        // A reader that opens the file itself is given only a regular file or no file at all.
        QCOMPARE(absentOrRegularFile(path, kBound), read || missing);
    }

    // A save renames a new file over what the path leads to: over anything but a regular file
    // (through a link, a device for the whole computer) it refuses and leaves it in place.
    void savesReplaceOnlyRegularFiles_data() {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<bool>("saved");
        QTest::newRow("regular file") << Kind::Regular << true;
        QTest::newRow("missing") << Kind::Missing << true;
        QTest::newRow("folder") << Kind::Folder << false;
        QTest::newRow("pipe") << Kind::Fifo << false;
    }
    void savesReplaceOnlyRegularFiles() {
        QFETCH(Kind, kind);
        QFETCH(bool, saved);
        QTemporaryDir dir;
        const QString target = make(dir, kind);
        // Through a link, as a file of the program may be one; the pipe stands in for a device.
        const QString path = dir.filePath("link");
        QVERIFY(QFile::link(target, path));
        const QString failed = saveFileSafely(path, "new", "The file");
        QCOMPARE(failed.isEmpty(), saved);
        struct stat info {};
        const bool there = ::stat(QFile::encodeName(target).constData(), &info) == 0;
        if (saved) {
            QVERIFY(there && S_ISREG(info.st_mode));
        } else {
            QCOMPARE(failed, "The file could not be saved: it is not a file");
            QVERIFY(there && !S_ISREG(info.st_mode));
        }
    }

    // A name too long for a message keeps its start and its end, and never half a character.
    void namesInMessages_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shown");
        const QString ok(160, 'a');
        QTest::newRow("short") << "/music/a.mp3"
                               << "/music/a.mp3";
        QTest::newRow("at the most") << ok << ok;
        QTest::newRow("a line of 30 MB")
            << QString(30'000'000, 'b') << QString(80, 'b') + QChar(0x2026) + QString(79, 'b');
        const QString smile = QStringLiteral("\U0001F600");
        QTest::newRow("pairs at both cuts")
            << QString(79, 'c') + smile.repeated(200) + QString(79, 'd')
            << QString(79, 'c') + QChar(0x2026) + smile + QString(79, 'd');
    }
    void namesInMessages() {
        QFETCH(QString, name);
        QFETCH(QString, shown);
        QCOMPARE(nameInMessage(name), shown);
    }
};

QTEST_GUILESS_MAIN(RegularFileTest)
#include "test_regular_file.moc"
