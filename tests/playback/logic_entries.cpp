#include <QTest>

#include "playback/EntryKind.h"
#include "playback/EntryNames.h"
#include "settings/Options.h"

using namespace vellaro;

Q_DECLARE_METATYPE(vellaro::EntryKind)

class LogicEntries : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void kindByEnding_data();
    void kindByEnding();
    void introKeptForOtherKinds();
    void introUsesCarersWords();
    void displayName_data();
    void displayName();
    void speakableName_data();
    void speakableName();
    void captions();
};

void LogicEntries::kindByEnding_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<EntryKind>("kind");
    QTest::newRow("mp3") << "/music/a.mp3" << EntryKind::Song;
    QTest::newRow("MP3 upper case") << "C:\\Music\\A.MP3" << EntryKind::Song;
    QTest::newRow("wav") << "a.wav" << EntryKind::Song;
    QTest::newRow("WmA mixed case") << "a.WmA" << EntryKind::Song;
    QTest::newRow("mid") << "a.mid" << EntryKind::Song;
    QTest::newRow("mpg") << "a.mpg" << EntryKind::Movie;
    QTest::newRow("AVI upper case") << "clip.AVI" << EntryKind::Movie;
    QTest::newRow("wmv") << "clip.wmv" << EntryKind::Movie;
    QTest::newRow("mpeg") << "clip.mpeg" << EntryKind::Movie;
    QTest::newRow("WebM may hold either: other") << "clip.WEBM" << EntryKind::Other;
    QTest::newRow("mp4 may hold either: other") << "clip.mp4" << EntryKind::Other;
    QTest::newRow("ogg may hold either: other") << "song.ogg" << EntryKind::Other;
    QTest::newRow("flac") << "/m/t_flac.flac" << EntryKind::Song;
    QTest::newRow("opus") << "a.Opus" << EntryKind::Song;
    QTest::newRow("m4a") << "a.m4a" << EntryKind::Song;
    QTest::newRow("midi is other") << "song.midi" << EntryKind::Other;
    QTest::newRow("empty") << "" << EntryKind::Other;
    // Only the last three characters count, dot or not.
    QTest::newRow("no dot") << "mp3" << EntryKind::Song;
    QTest::newRow("longer ending") << "x.amp3" << EntryKind::Song;
}

void LogicEntries::kindByEnding() {
    QFETCH(QString, path);
    QFETCH(EntryKind, kind);
    QCOMPARE(entryKind(path), kind);
}

void LogicEntries::introKeptForOtherKinds() {
    const auto words = defaultOptions().LangText;
    const QString song = QStringLiteral("Now Playing the Song ");
    const QString movie = QStringLiteral("Now Playing the Movie ");
    const QList<QPair<QString, QString>> playlist = {
        {QStringLiteral("first.ogg"), QString()},  // no intro before the first song or movie
        {QStringLiteral("a.mp3"), song},          {QStringLiteral("b.mkv"), song},
        {QStringLiteral("c.avi"), movie},         {QStringLiteral("d.txt"), movie},
        {QStringLiteral("e.WAV"), song},
    };
    QString intro;
    for (const auto& [path, expected] : playlist) {
        intro = entryIntro(entryKind(path), intro, words);
        QCOMPARE(intro, expected);
    }
}

void LogicEntries::introUsesCarersWords() {
    auto words = defaultOptions().LangText;
    words[12] = QStringLiteral("Song:");
    words[13] = QStringLiteral("Film:");
    QCOMPARE(entryIntro(EntryKind::Song, QString(), words), QStringLiteral("Song: "));
    QCOMPARE(entryIntro(EntryKind::Movie, QString(), words), QStringLiteral("Film: "));
}

void LogicEntries::displayName_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("name");
    QTest::newRow("backslash folders") << "C:\\Music\\big_top-mix.mp3"
                                       << "big top mix";
    QTest::newRow("slash folders") << "/home/carer/Music/my_song.wav"
                                   << "my song";
    QTest::newRow("last of mixed separators") << "C:\\a/b\\c_d.mp3"
                                              << "c d";
    QTest::newRow("no folder") << "song-one.mid"
                               << "song one";
    QTest::newRow("inner dots stay") << "/m/my.song.mp3"
                                     << "my.song";
    QTest::newRow("folder blanks dropped") << "/x_y/z.mp3"
                                           << "z";
    QTest::newRow("a four-letter ending goes whole") << "/m/t_flac.flac"
                                                     << "t flac";
    QTest::newRow("a two-letter ending goes whole") << "/m/take_2.ts"
                                                    << "take 2";
    QTest::newRow("no dot: four characters go") << "/m/songxmp3"
                                                << "song";
    QTest::newRow("a dot in a folder is no ending") << "/m.x/abcdefg"
                                                    << "abc";
    QTest::newRow("three characters unchanged") << "a_b"
                                                << "a_b";
    QTest::newRow("empty unchanged") << ""
                                     << "";
    QTest::newRow("four characters keep the stem") << "a.mp"
                                                   << "a";
    QTest::newRow("folder only") << "C:\\x.mp3"
                                 << "x";
}

void LogicEntries::displayName() {
    QFETCH(QString, path);
    QFETCH(QString, name);
    QCOMPARE(songDisplayName(path), name);
}

void LogicEntries::speakableName_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("spoken");
    QTest::newRow("all three marks") << "my_new-list.old"
                                     << "my new list old";
    QTest::newRow("plain") << "Rock Music"
                           << "Rock Music";
    QTest::newRow("backslash kept") << "a\\b"
                                    << "a\\b";
}

void LogicEntries::speakableName() {
    QFETCH(QString, name);
    QFETCH(QString, spoken);
    QCOMPARE(vellaro::speakableName(name), spoken);
}

void LogicEntries::captions() {
    QCOMPARE(
        playingCaption(QStringLiteral("Now Playing"), QStringLiteral("C:\\M\\big_top-mix.mp3")),
        QStringLiteral("Now Playing: big top mix"));
    QCOMPARE(playingCaption(QStringLiteral("Next"), QStringLiteral("ab")),
             QStringLiteral("Next: ab"));
}

QTEST_GUILESS_MAIN(LogicEntries)
#include "logic_entries.moc"
