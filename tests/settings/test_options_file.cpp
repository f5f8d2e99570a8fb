// The settings file: exact bytes both ways, damaged files, and saves that fail.
#include <sys/stat.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "FileBytes.h"
#include "FileSizeLimit.h"
#include "OptionsFileLines.h"
#include "settings/Options.h"
#include "settings/OptionsFile.h"

using namespace vellaro;
using namespace vellaro::test;

Q_DECLARE_METATYPE(vellaro::Options)

namespace {

// Differs from the defaults in every field, so a reset shows in each one.
Options sampleOptions() {
    Options o;
    o.AuditScan = 2;
    o.ButtonFace = 1;
    o.PlayOrder = 0;
    o.Synth = 0;
    o.AccessMode = 5;
    o.ScanSeconds = 10;
    o.Skin = 8;
    o.LatchSeconds = 12;
    o.ControlBut = {0, 0, 0, 2, -1, 0, 32767, 0, 0};
    for (int i = 1; i <= kWordCount; ++i)
        o.LangText[i] = QStringLiteral("word %1").arg(i);
    o.LangText[1] = QStringLiteral("  Pausa  ");
    o.LangText[2] = QString();
    o.LangText[4] = QStringLiteral("Précédent €");
    o.LangText[18] = QStringLiteral("Disque ");
    o.CdName = o.LangText[18];
    return o;
}

QByteArray sampleWithLine(int lineNumber, const QByteArray& content) {
    return optionsFileWithLine(sampleOptions(), lineNumber, content);
}

QStringList allFieldNames() {
    QStringList names = {"AuditScan", "ButtonFace",  "PlayOrder", "Synth",
                         "ScanType",  "ScanSeconds", "Skin",      "LatchSeconds"};
    for (int i = 1; i <= 6; ++i)
        names << QStringLiteral("ControlBut(%1)").arg(i);
    for (int i = 1; i <= 18; ++i)
        names << QStringLiteral("LangText(%1)").arg(i);
    return names;
}

}  // namespace

class OptionsFileTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void numberLine_data() {
        QTest::addColumn<int>("value");
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("zero") << 0 << QByteArray(" 0 ");
        QTest::newRow("one") << 1 << QByteArray(" 1 ");
        QTest::newRow("ten") << 10 << QByteArray(" 10 ");
        QTest::newRow("twelve") << 12 << QByteArray(" 12 ");
        QTest::newRow("minus one") << -1 << QByteArray("-1 ");
        QTest::newRow("largest") << 32767 << QByteArray(" 32767 ");
        QTest::newRow("smallest") << -32768 << QByteArray("-32768 ");
    }
    void numberLine() {
        QFETCH(int, value);
        QFETCH(QByteArray, line);
        QCOMPARE(formatNumberLine(static_cast<qint16>(value)), line);
    }

    // A file written by hand, byte for byte, read and written back unchanged.
    void exactBytesBothWays() {
        const QByteArray file =
            " 2 \r\n 1 \r\n 0 \r\n 0 \r\n 5 \r\n 10 \r\n 8 \r\n 12 \r\n"  // lines 1-8
            " 0 \r\n-1 \r\n 2 \r\n 1 \r\n 0 \r\n 1 \r\n"                  // ControlBut
            "  Pausa  \r\n\r\n Saltar\r\nPr\xc3\xa9"
            "c\xc3\xa9"
            "dent\r\n"  // words 1-4
            "5\r\n6\r\n7\r\n8\r\n9\r\n10\r\n11\r\n12\r\n13\r\n14\r\n15\r\n16\r\n17\r\n"
            "Disque compact \r\n";
        const OptionsReadResult r = parseOptionsFile(file);
        QCOMPARE(r.reset, QStringList());
        const Options& o = r.options;
        QCOMPARE(o.AuditScan, 2);
        QCOMPARE(o.ButtonFace, 1);
        QCOMPARE(o.PlayOrder, 0);
        QCOMPARE(o.Synth, 0);
        QCOMPARE(o.AccessMode, 5);
        QCOMPARE(o.ScanSeconds, 10);
        QCOMPARE(o.Skin, 8);
        QCOMPARE(o.LatchSeconds, 12);
        // 2 and -1 are not reset: they load as they are and hide their buttons.
        QCOMPARE((std::array<qint16, 6>{o.ControlBut[1], o.ControlBut[2], o.ControlBut[3],
                                        o.ControlBut[4], o.ControlBut[5], o.ControlBut[6]}),
                 (std::array<qint16, 6>{0, -1, 2, 1, 0, 1}));
        QCOMPARE(o.LangText[1], QStringLiteral("  Pausa  "));
        QCOMPARE(o.LangText[2], QString());
        QCOMPARE(o.LangText[3], QStringLiteral(" Saltar"));
        QCOMPARE(o.LangText[4], QStringLiteral("Précédent"));
        QCOMPARE(o.LangText[17], QStringLiteral("17"));
        QCOMPARE(o.LangText[18], QStringLiteral("Disque compact "));
        QCOMPARE(o.CdName, QStringLiteral("Disque compact "));
        QCOMPARE(formatOptionsFile(o), file);
    }

    void recordRoundTrip() {
        const Options sample = sampleOptions();
        const OptionsReadResult r = parseOptionsFile(formatOptionsFile(sample));
        QCOMPARE(r.reset, QStringList());
        QVERIFY(r.options == sample);
    }

    // A word line from the old program is in Windows-1252; the next line may be UTF-8 again.
    void wordsFromTheOldCodePage() {
        QList<QByteArray> lines = fileLines(formatOptionsFile(sampleOptions()));
        lines[17] =
            "Pr\xe9"
            "c\xe9"
            "dent \x80\x81\x9f";    // word 4
        lines[18] = "Caf\xc3\xa9";  // word 5
        const OptionsReadResult r = parseOptionsFile(joinFileLines(lines));
        QCOMPARE(r.reset, QStringList());
        QCOMPARE(r.options.LangText[4],
                 QStringLiteral("Précédent ") + QChar(0x20AC) + QChar(0x81) + QChar(0x178));
        QCOMPARE(r.options.LangText[5], QStringLiteral("Café"));
    }

    // The text boxes hold one line, but a pasted line break must not shift the lines after it.
    void lineBreakInAWordKeepsTheFileShape() {
        Options o = sampleOptions();
        o.LangText[3] = QStringLiteral("two\r\nlines\n");
        const QByteArray file = formatOptionsFile(o);
        QCOMPARE(file.count('\n'), 32);
        QVERIFY(file.contains("\r\ntwo  lines \r\n"));
        QCOMPARE(parseOptionsFile(file).reset, QStringList());
    }

    void shippedFileParsesClean() {
        const QByteArray shipped =
            fileBytes(QStringLiteral(VELLARO_SOURCE_DIR "/assets/aobj_options.cfg"));
        QCOMPARE(shipped, formatOptionsFile(defaultOptions()));
        const OptionsReadResult r = parseOptionsFile(shipped);
        QCOMPARE(r.reset, QStringList());
        QVERIFY(r.options == defaultOptions());
    }

    void damagedFile_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("reset");
        QTest::addColumn<Options>("expected");

        const Options sample = sampleOptions();
        const Options defaults = defaultOptions();
        const QByteArray good = formatOptionsFile(sample);
        auto with = [&](auto change) {
            Options o = sample;
            change(o);
            return o;
        };

        QTest::newRow("0 bytes") << QByteArray() << allFieldNames() << defaults;
        {
            Options blank = defaults;
            for (int i = 1; i <= kWordCount; ++i)
                blank.LangText[i].clear();
            blank.CdName.clear();
            QTest::newRow("32 empty lines")
                << QByteArray("\r\n").repeated(32) << allFieldNames().mid(0, 14) << blank;
        }
        QTest::newRow("31 lines") << good.left(good.lastIndexOf("Disque"))
                                  << QStringList{"LangText(18)"} << with([&](Options& o) {
                                         o.LangText[18] = defaults.LangText[18];
                                         o.CdName = defaults.LangText[18];
                                     });
        QTest::newRow("14 lines") << good.left(good.indexOf("  Pausa")) << allFieldNames().mid(14)
                                  << with([&](Options& o) {
                                         o.LangText = defaults.LangText;
                                         o.CdName = defaults.CdName;
                                     });
        QTest::newRow("33 lines") << good + "extra\r\n" << QStringList() << sample;
        QTest::newRow("LF only") << QByteArray(good).replace("\r\n", "\n") << QStringList()
                                 << sample;
        QTest::newRow("no line end after the last word")
            << good.chopped(2) << QStringList() << sample;
        QTest::newRow("blanks and tabs around numbers")
            << sampleWithLine(5, "\t 5  ") << QStringList() << sample;
        QTest::newRow("letters in a number")
            << sampleWithLine(6, " 3a ") << QStringList{"ScanSeconds"}
            << with([&](Options& o) { o.ScanSeconds = defaults.ScanSeconds; });
        QTest::newRow("decimal point")
            << sampleWithLine(8, " 12.5 ") << QStringList{"LatchSeconds"}
            << with([&](Options& o) { o.LatchSeconds = defaults.LatchSeconds; });
        QTest::newRow("empty number line")
            << sampleWithLine(1, "") << QStringList{"AuditScan"}
            << with([&](Options& o) { o.AuditScan = defaults.AuditScan; });
        QTest::newRow("beyond 16 bits")
            << sampleWithLine(8, " 40000 ") << QStringList{"LatchSeconds"}
            << with([&](Options& o) { o.LatchSeconds = defaults.LatchSeconds; });
        QTest::newRow("beyond 64 bits")
            << sampleWithLine(10, " 99999999999999999999 ") << QStringList{"ControlBut(2)"}
            << with([&](Options& o) { o.ControlBut[2] = defaults.ControlBut[2]; });
        QTest::newRow("negative skin") << sampleWithLine(7, "-1 ") << QStringList{"Skin"}
                                       << with([&](Options& o) { o.Skin = defaults.Skin; });
        {
            QList<QByteArray> lines = fileLines(good);
            const QList<QByteArray> outside = {" 0 ", " 3 ",  " 2 ", "-1 ",
                                               " 6 ", " 11 ", " 9 ", " 2 "};
            for (int i = 0; i < 8; ++i)
                lines[i] = outside[i];
            // The latch seconds take the nearest value instead (latchBelowItsRange).
            QTest::newRow("each field just outside its range")
                << joinFileLines(lines) << allFieldNames().mid(0, 7) << with([&](Options& o) {
                       o.AuditScan = defaults.AuditScan;
                       o.ButtonFace = defaults.ButtonFace;
                       o.PlayOrder = defaults.PlayOrder;
                       o.Synth = defaults.Synth;
                       o.AccessMode = defaults.AccessMode;
                       o.ScanSeconds = defaults.ScanSeconds;
                       o.Skin = defaults.Skin;
                       o.LatchSeconds = kLatchSecondsMin;
                   });
        }
        {
            QList<QByteArray> lines = fileLines(good);
            const QList<QByteArray> edges = {" 1 ", " 2 ", " 1 ", " 1 ",
                                             " 1 ", " 1 ", " 1 ", " 3 "};
            for (int i = 0; i < 8; ++i)
                lines[i] = edges[i];
            QTest::newRow("each field at its other edge")
                << joinFileLines(lines) << QStringList() << with([](Options& o) {
                       o.AuditScan = 1;
                       o.ButtonFace = 2;
                       o.PlayOrder = 1;
                       o.Synth = 1;
                       o.AccessMode = 1;
                       o.ScanSeconds = 1;
                       o.Skin = 1;
                       o.LatchSeconds = 3;
                   });
        }
        QTest::newRow("binary bytes")
            << QByteArray("\x89PNG\r\n\x1a\n\x00\x00\x00\rIHDR\xff\xfe", 18) << allFieldNames()
            << with([&](Options& o) { o = defaults; });
        QTest::newRow("invalid UTF-8 in a number line")
            << sampleWithLine(3, " \xff\xfe ") << QStringList{"PlayOrder"}
            << with([&](Options& o) { o.PlayOrder = defaults.PlayOrder; });
        QTest::newRow("CR only") << QByteArray(good).replace("\r\n", "\r") << QStringList()
                                 << sample;
        const QByteArray kilobytes100(100 * 1024, '0');
        QTest::newRow("100 kB of digits")
            << sampleWithLine(6, '1' + kilobytes100) << QStringList{"ScanSeconds"}
            << with([&](Options& o) { o.ScanSeconds = defaults.ScanSeconds; });
        QTest::newRow("100 kB of blanks around a number")
            << sampleWithLine(6, QByteArray(kilobytes100).fill(' ') + "4" +
                                     QByteArray(kilobytes100).fill('\t'))
            << QStringList() << with([](Options& o) { o.ScanSeconds = 4; });
        {
            const QByteArray longWord = QByteArray("long word ").repeated(10 * 1024);
            QTest::newRow("100 kB word, kept whole")
                << sampleWithLine(20, longWord) << QStringList()
                << with([&](Options& o) { o.LangText[6] = QString::fromLatin1(longWord); });
        }
    }
    void damagedFile() {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, reset);
        QFETCH(Options, expected);
        const OptionsReadResult r = parseOptionsFile(bytes);
        QCOMPARE(r.reset, reset);
        QVERIFY(!r.fileMissing);
        QCOMPARE(formatOptionsFile(r.options), formatOptionsFile(expected));
        QCOMPARE(r.options.CdName, expected.CdName);
    }

    // A latch time below the least usable one takes that least one, and is named apart from the
    // values that took their defaults; a number that is no 16-bit value is still a damaged line.
    void latchBelowItsRange_data() {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QStringList>("adjusted");
        QTest::addColumn<QStringList>("reset");
        const QStringList latch = {QStringLiteral("LatchSeconds")};
        QTest::newRow("1") << QByteArray(" 1 ") << 3 << latch << QStringList();
        QTest::newRow("2") << QByteArray(" 2 ") << 3 << latch << QStringList();
        QTest::newRow("0") << QByteArray(" 0 ") << 3 << latch << QStringList();
        QTest::newRow("smallest 16-bit") << QByteArray("-32768 ") << 3 << latch << QStringList();
        QTest::newRow("3, the least") << QByteArray(" 3 ") << 3 << QStringList() << QStringList();
        QTest::newRow("below 16 bits") << QByteArray("-32769 ") << 10 << QStringList() << latch;
        QTest::newRow("not a number") << QByteArray(" 1s ") << 10 << QStringList() << latch;
    }
    void latchBelowItsRange() {
        QFETCH(QByteArray, line);
        QFETCH(int, seconds);
        QFETCH(QStringList, adjusted);
        QFETCH(QStringList, reset);
        const OptionsReadResult r = parseOptionsFile(sampleWithLine(8, line));
        QCOMPARE(r.options.LatchSeconds, qint16(seconds));
        QCOMPARE(r.adjusted, adjusted);
        QCOMPARE(r.reset, reset);
        Options expected = sampleOptions();
        expected.LatchSeconds = qint16(seconds);
        QVERIFY(r.options == expected);
    }

    // What the carer reads: the old sentence with the names of the settings it is about.
    void problemMessage_data() {
        QTest::addColumn<QStringList>("reset");
        QTest::addColumn<QStringList>("adjusted");
        QTest::addColumn<QString>("message");
        const QString kept =
            QStringLiteral("The file stays as it is until the settings are saved.");
        const QString defaults = QStringLiteral(
            "Some settings could not be read from the settings file and were set to their "
            "defaults: ");
        const QString raised = QStringLiteral(
            "Some settings in the settings file were below their range and were set to the "
            "lowest value allowed: ");
        QTest::newRow("nothing changed") << QStringList() << QStringList() << QString();
        QTest::newRow("one default")
            << QStringList{"Skin"} << QStringList() << defaults + "Skin. " + kept;
        QTest::newRow("several defaults")
            << QStringList{"Skin", "ControlBut(3)", "LangText(18)"} << QStringList()
            << defaults + "Skin, ControlBut(3), LangText(18). " + kept;
        QTest::newRow("latch raised")
            << QStringList() << QStringList{"LatchSeconds"} << raised + "LatchSeconds. " + kept;
        QTest::newRow("both") << QStringList{"AuditScan"} << QStringList{"LatchSeconds"}
                              << defaults + "AuditScan. " + raised + "LatchSeconds. " + kept;
    }
    void problemMessage() {
        QFETCH(QStringList, reset);
        QFETCH(QStringList, adjusted);
        QFETCH(QString, message);
        OptionsReadResult r;
        r.reset = reset;
        r.adjusted = adjusted;
        QCOMPARE(readProblemMessage(r), message);
    }

    // The same damaged files on disk: each loads, and the next save writes a whole file that
    // loads with nothing reset.
    void nextSaveWritesAWholeFile_data() { damagedFile_data(); }
    void nextSaveWritesAWholeFile() {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, reset);
        QFETCH(Options, expected);
        QTemporaryDir dir;
        const QString path = optionsFilePath(dir.path());
        writeFile(path, bytes);
        const OptionsReadResult r = readOptionsFile(dir.path());
        QCOMPARE(r.reset, reset);
        QCOMPARE(fileBytes(path), bytes);  // loading alone never rewrites the file

        QCOMPARE(writeOptionsFile(dir.path(), r.options), QString());
        const QByteArray saved = fileBytes(path);
        QCOMPARE(saved.count("\r\n"), 32);
        QCOMPARE(saved.count('\n'), 32);
        QCOMPARE(saved.count('\r'), 32);
        QVERIFY(saved.endsWith("\r\n"));
        QCOMPARE(saved, formatOptionsFile(expected));
        const OptionsReadResult again = readOptionsFile(dir.path());
        QCOMPARE(again.reset, QStringList());
        QCOMPARE(formatOptionsFile(again.options), saved);
    }

    void missingFileGivesTheShippedDefaults() {
        QTemporaryDir dir;
        const OptionsReadResult r = readOptionsFile(dir.path());
        QVERIFY(r.fileMissing);
        QCOMPARE(r.reset, QStringList());
        QVERIFY(r.options == defaultOptions());

        QCOMPARE(writeOptionsFile(dir.path(), r.options), QString());
        QCOMPARE(fileBytes(optionsFilePath(dir.path())),
                 fileBytes(QStringLiteral(VELLARO_SOURCE_DIR "/assets/aobj_options.cfg")));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{"aobj_options.cfg"});
        const OptionsReadResult again = readOptionsFile(dir.path());
        QVERIFY(!again.fileMissing);
        QCOMPARE(again.reset, QStringList());
    }

    // A file of the format's largest size is read (its first 32 lines only); one byte more and
    // it is plainly no settings file: it is not read, and the carer is told its size.
    void fileLargerThanTheFormatIsNotRead_data() {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("read");
        QTest::newRow("largest the format holds") << kMaxOptionsFileBytes << true;
        QTest::newRow("one byte more") << kMaxOptionsFileBytes + 1 << false;
        QTest::newRow("100 MB") << qint64(100'000'000) << false;
    }
    void fileLargerThanTheFormatIsNotRead() {
        QFETCH(qint64, size);
        QFETCH(bool, read);
        QTemporaryDir dir;
        const QString path = optionsFilePath(dir.path());
        writeFile(path, formatOptionsFile(sampleOptions()));
        // Sparse: the rest of the file is a hole of NUL bytes after the 32 good lines.
        QVERIFY(QFile::resize(path, size));
        const OptionsReadResult r = readOptionsFile(dir.path());
        if (read) {
            QCOMPARE(r.tooLargeBytes, 0);
            QCOMPARE(r.reset, QStringList());
            QVERIFY(r.options == sampleOptions());
            QCOMPARE(readProblemMessage(r), QString());
            return;
        }
        QCOMPARE(r.tooLargeBytes, size);
        QCOMPARE(r.reset, allFieldNames());
        QVERIFY(r.options == defaultOptions());
        QCOMPARE(readProblemMessage(r),
                 QStringLiteral("The settings file is %1 MB, far larger than a settings file can "
                                "be, so it was not read, and all settings were set to their "
                                "defaults. The file stays as it is until the settings are saved.")
                     .arg(size == 100'000'000 ? QStringLiteral("100.0") : QStringLiteral("4.2")));
        QCOMPARE(QFileInfo(path).size(), size);  // left as it is
    }

    void damagedFileOnDiskIsLeftAlone() {
        QTemporaryDir dir;
        const QByteArray damaged = sampleWithLine(7, " 9 ");
        writeFile(optionsFilePath(dir.path()), damaged);
        const OptionsReadResult r = readOptionsFile(dir.path());
        QCOMPARE(r.reset, QStringList{"Skin"});
        QCOMPARE(fileBytes(optionsFilePath(dir.path())), damaged);
    }

    // Something that is not a regular file is read as an empty file; a pipe must not block.
    void notARegularFile_data() {
        QTest::addColumn<bool>("pipe");
        QTest::newRow("folder") << false;
        QTest::newRow("pipe") << true;
    }
    void notARegularFile() {
        QFETCH(bool, pipe);
        QTemporaryDir dir;
        const QString path = optionsFilePath(dir.path());
        if (pipe) {
            QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else {
            QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("aobj_options.cfg")));
        }
        alarm(10);  // a blocked read ends the test process at once
        const OptionsReadResult r = readOptionsFile(dir.path());
        alarm(0);
        QVERIFY(!r.fileMissing);
        QCOMPARE(r.reset, allFieldNames());
        QVERIFY(r.options == defaultOptions());
    }

    void saveFails_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("directory does not exist") << QStringLiteral("no directory");
        QTest::newRow("a folder has the file's name") << QStringLiteral("folder");
    }
    void saveFails() {
        QFETCH(QString, kind);
        QTemporaryDir root;
        QString dir = root.path() + QStringLiteral("/gone");
        if (kind == QStringLiteral("folder")) {
            dir = root.path();
            QVERIFY(QDir(dir).mkdir(QStringLiteral("aobj_options.cfg")));
        }
        const QString message = writeOptionsFile(dir, sampleOptions());
        QVERIFY2(message.startsWith(QStringLiteral("The settings could not be saved: ")),
                 qPrintable(message));
        QVERIFY2(message.size() > 40, qPrintable(message));  // a reason follows
        QVERIFY(QFileInfo(dir + QStringLiteral("/aobj_options.cfg")).isDir() ==
                (kind == QStringLiteral("folder")));
        QCOMPARE(QDir(root.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
    }

    // The disk fills up in the middle of the save: the old file stays whole, no scrap is left.
    void fullDiskKeepsTheOldFile() {
        QTemporaryDir dir;
        const QByteArray old = formatOptionsFile(defaultOptions());
        writeFile(optionsFilePath(dir.path()), old);
        QString message;
        {
            FileSizeLimit limit(100);
            message = writeOptionsFile(dir.path(), sampleOptions());
        }
        QVERIFY2(message.startsWith(QStringLiteral("The settings could not be saved: ")),
                 qPrintable(message));
        QCOMPARE(fileBytes(optionsFilePath(dir.path())), old);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{"aobj_options.cfg"});
    }

    void saveReplacesTheOldFile() {
        QTemporaryDir dir;
        writeFile(optionsFilePath(dir.path()), QByteArray("old and much longer ").repeated(100));
        QCOMPARE(writeOptionsFile(dir.path(), sampleOptions()), QString());
        QCOMPARE(fileBytes(optionsFilePath(dir.path())), formatOptionsFile(sampleOptions()));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{"aobj_options.cfg"});
    }
};

QTEST_GUILESS_MAIN(OptionsFileTest)
#include "test_options_file.moc"
