// The playlist file format and the name checks of the New and Copy panels.
#include <QtTest>

#include "playlists/PlaylistFile.h"
#include "playlists/PlaylistNames.h"

using namespace vellaro;

namespace {

const QString kRequired = QStringLiteral("An entry is required");
const QString kStartsWithSpace = QStringLiteral("A valid entry cannot start with a space");
const QString kEndsWithSpace = QStringLiteral("A valid entry cannot end with a space");
const QString kCharacters = QStringLiteral(
    "A valid entry can only contain letters, numbers, spaces, single quotes or underscores");
const QString kTooLong = QStringLiteral("A valid entry cannot be longer than 244 characters");

}  // namespace

class PlaylistNamesTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void parse_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("entries");
        const QStringList two = {QStringLiteral("/m/a.mp3"), QStringLiteral("/m/b c.wav")};
        QTest::newRow("CR LF") << QByteArray("/m/a.mp3\r\n/m/b c.wav\r\n") << two;
        QTest::newRow("LF") << QByteArray("/m/a.mp3\n/m/b c.wav\n") << two;
        QTest::newRow("no line end at the end") << QByteArray("/m/a.mp3\r\n/m/b c.wav") << two;
        QTest::newRow("CR LF, LF and CR in one file")
            << QByteArray("/m/a.mp3\r\n\n/m/b c.wav\r\r/m/a.mp3")
            << QStringList{two[0], QString(), two[1], QString(), two[0]};
        QTest::newRow("no lines") << QByteArray() << QStringList();
        QTest::newRow("old path in Windows-1252, backslashes kept")
            << QByteArray("C:\\M\xfasica\\Ca\xf1on \x96 live.mp3\r\n")
            << QStringList{QStringLiteral("C:\\Música\\Cañon – live.mp3")};
        QTest::newRow("each line decoded on its own")
            << QByteArray("/m/Caf\xc3\xa9.mp3\r\n/m/Caf\xe9.mp3\r\n/m/\xe2\x82\xac.mp3\r\n")
            << QStringList{QStringLiteral("/m/Café.mp3"), QStringLiteral("/m/Café.mp3"),
                           QStringLiteral("/m/€.mp3")};
        // The file is read in blocks of 64 KiB: a line end may straddle two of them.
        for (const int length : {65535, 65536}) {
            const QByteArray path = "/" + QByteArray(length - 1, 'a');
            QTest::addRow("CR LF after byte %d", length)
                << path + "\r\n/b\r\n"
                << QStringList{QString::fromLatin1(path), QStringLiteral("/b")};
        }
        QTest::newRow("a blank line is an entry the loader skips")
            << QByteArray("/a\r\n\r\n/b\r\n")
            << QStringList{QStringLiteral("/a"), QString(), QStringLiteral("/b")};
    }
    void parse() {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, entries);
        QCOMPARE(parsePlaylist(bytes), entries);
    }

    void format() {
        const QStringList entries = {QStringLiteral("/m/Café.mp3"), QStringLiteral("/m/b c.wav"),
                                     QStringLiteral("/m/b c.wav")};
        QCOMPARE(formatPlaylist(entries),
                 QByteArray("/m/Caf\xc3\xa9.mp3\r\n/m/b c.wav\r\n/m/b c.wav\r\n"));
        QCOMPARE(formatPlaylist({}), QByteArray());
    }

    void validate_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty") << QString() << kRequired;
        QTest::newRow("spaces only") << QStringLiteral("   ") << kRequired;
        QTest::newRow("leading space") << QStringLiteral(" Rock") << kStartsWithSpace;
        QTest::newRow("trailing space") << QStringLiteral("Rock ") << kEndsWithSpace;
        QTest::newRow("leading wins over trailing") << QStringLiteral(" Rock ") << kStartsWithSpace;
        QTest::newRow("spaces before bad characters") << QStringLiteral(" a-b") << kStartsWithSpace;
        QTest::newRow("hyphen") << QStringLiteral("Rock-Roll") << kCharacters;
        QTest::newRow("dot") << QStringLiteral("Rock.Music") << kCharacters;
        QTest::newRow("accented letter") << QStringLiteral("Café") << kCharacters;
        QTest::newRow("tab only, not trimmed") << QStringLiteral("\t") << kCharacters;
        QTest::newRow("tab inside") << QStringLiteral("a\tb") << kCharacters;
        QTest::newRow("double quote") << QStringLiteral("a\"b") << kCharacters;
        QTest::newRow("slash") << QStringLiteral("a/b") << kCharacters;
        QTest::newRow("parent folder") << QStringLiteral("..") << kCharacters;
        QTest::newRow("leading dot, a hidden file") << QStringLiteral(".Rock") << kCharacters;
        QTest::newRow("climbing out") << QStringLiteral("../x") << kCharacters;
        QTest::newRow("backslash") << QStringLiteral("a\\b") << kCharacters;
        QTest::newRow("NUL") << QString(QStringLiteral("a%1b").arg(QChar(u'\0'))) << kCharacters;
        QTest::newRow("every allowed kind") << QStringLiteral("Bob's_Mix  2 zZ09") << QString();
        QTest::newRow("one letter") << QStringLiteral("a") << QString();
        QTest::newRow("apostrophe only") << QStringLiteral("'") << QString();
        // With ".pln" and the 7 bytes of a save's temporary name, at most 255 bytes.
        QTest::newRow("244 letters") << QString(244, u'a') << QString();
        QTest::newRow("245 letters") << QString(245, u'a') << kTooLong;
        QTest::newRow("252 characters, inner spaces")
            << QStringLiteral("a ").repeated(125) + QStringLiteral("ab") << kTooLong;
        QTest::newRow("too long and a trailing space")
            << QString(300, u'a') + u' ' << kEndsWithSpace;
        QTest::newRow("too long and a bad character") << QString(300, u'a') + u'.' << kCharacters;
        // Two bytes each in UTF-8: short enough in characters, too long in bytes, but the
        // character check speaks first.
        QTest::newRow("123 accented letters, 246 bytes") << QString(123, u'é') << kCharacters;
    }
    void validate() {
        QFETCH(QString, name);
        QFETCH(QString, message);
        QCOMPARE(validatePlaylistName(name), message);
    }

    void newPanel_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("exists");
        QTest::addColumn<QString>("message");
        const QString required = QStringLiteral("A playlist name is required");
        const QString exists = QStringLiteral("This playlist name already exists");
        QTest::newRow("empty") << QString() << false << required;
        QTest::newRow("spaces only") << QStringLiteral("   ") << false << kRequired;
        QTest::newRow("exists in other case") << QStringLiteral("rock music") << true << exists;
        QTest::newRow("exists before the characters") << QStringLiteral("a-b") << true << exists;
        QTest::newRow("bad characters") << QStringLiteral("a-b") << false << kCharacters;
        QTest::newRow("trailing space, as typed")
            << QStringLiteral("Jazz ") << false << kEndsWithSpace;
        QTest::newRow("valid") << QStringLiteral("Jazz") << false << QString();
    }
    void newPanel() {
        QFETCH(QString, text);
        QFETCH(bool, exists);
        QFETCH(QString, message);
        QCOMPARE(checkNewPlaylistName(text, exists), message);
    }

    void copyPanel_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("exists");
        QTest::addColumn<bool>("chosen");
        QTest::addColumn<QString>("message");
        const QString exists =
            QStringLiteral("A playlist by this name exists already, please enter a new name");
        const QString choose = QStringLiteral("Please choose an existing playlist to copy");
        QTest::newRow("empty") << QString() << false << false << kRequired;
        QTest::newRow("characters before the rest")
            << QStringLiteral("a.b") << true << false << kCharacters;
        QTest::newRow("exists before the selection")
            << QStringLiteral("Rock Music") << true << false << exists;
        QTest::newRow("nothing chosen") << QStringLiteral("Jazz") << false << false << choose;
        QTest::newRow("valid") << QStringLiteral("Jazz") << false << true << QString();
    }
    void copyPanel() {
        QFETCH(QString, name);
        QFETCH(bool, exists);
        QFETCH(bool, chosen);
        QFETCH(QString, message);
        QCOMPARE(checkCopyPlaylist(name, exists, chosen), message);
    }
};

QTEST_GUILESS_MAIN(PlaylistNamesTest)
#include "test_playlist_names.moc"
