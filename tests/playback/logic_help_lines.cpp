#include <QTest>

#include "playback/HelpLines.h"

using namespace vellaro;

class LogicHelpLines : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void playerModes_data();
    void playerModes();
    void playerLine();
    void pickerModes_data();
    void pickerModes();
};

void LogicHelpLines::playerModes_data() {
    QTest::addColumn<int>("accessMode");
    QTest::addColumn<int>("latchSeconds");
    QTest::addColumn<QString>("text");
    QTest::newRow("step scanning")
        << 1 << 10 << "Option Chosen: 2 Switches - <Space> tabs     <Enter> selects";
    QTest::newRow("timed scanning") << 2 << 10 << "Option Chosen: 1 Switch - <Enter> selects";
    QTest::newRow("touch or mouse") << 3 << 10 << "Option Chosen: Touch Window / Mouse";
    QTest::newRow("direct") << 4 << 10
                            << "Option Chosen: Direct - When the <Space> key or mouse is pressed, "
                               "music plays, when released, music pauses";
    QTest::newRow("latch 10") << 5 << 10
                              << "Option Chosen: Latch with Timer - When the <Space> or <Enter> "
                                 "key is pressed, music plays for  10 seconds and then "
                                 "automatically pause";
    QTest::newRow("latch 5") << 5 << 5
                             << "Option Chosen: Latch with Timer - When the <Space> or <Enter> "
                                "key is pressed, music plays for  5 seconds and then "
                                "automatically pause";
    // A negative number takes its sign in the place of the blank.
    QTest::newRow("latch negative") << 5 << -3
                                    << "Option Chosen: Latch with Timer - When the <Space> or "
                                       "<Enter> key is pressed, music plays for -3 seconds and "
                                       "then automatically pause";
    QTest::newRow("no such mode") << 6 << 10 << "";
}

void LogicHelpLines::playerModes() {
    QFETCH(int, accessMode);
    QFETCH(int, latchSeconds);
    QFETCH(QString, text);
    QCOMPARE(playerModeText(static_cast<qint16>(accessMode), static_cast<qint16>(latchSeconds)),
             text);
}

void LogicHelpLines::playerLine() {
    QCOMPARE(playerHelpLine(QStringLiteral("Rock Music"), 3, 10),
             QStringLiteral("Playlist Name: Rock Music       Option Chosen: Touch Window / Mouse"));
    QVERIFY(
        playerHelpLine(QStringLiteral("Music CD"), 5, 10)
            .endsWith(QStringLiteral("music plays for  10 seconds and then automatically pause")));
}

void LogicHelpLines::pickerModes_data() {
    QTest::addColumn<int>("accessMode");
    QTest::addColumn<QString>("text");
    QTest::newRow("step scanning")
        << 1 << "Option Chosen: 2 Switches - <Space> tabs     <Enter> selects";
    QTest::newRow("timed scanning") << 2 << "Option Chosen: 1 Switch - <Enter> selects";
    QTest::newRow("touch or mouse") << 3 << "Option Chosen: Touch Window / Mouse";
    QTest::newRow("direct") << 4 << "Click on the playlist name to select";
    QTest::newRow("latch") << 5 << "Click on the playlist name to select";
}

void LogicHelpLines::pickerModes() {
    QFETCH(int, accessMode);
    QFETCH(QString, text);
    QCOMPARE(pickerHelpLine(static_cast<qint16>(accessMode)), text);
}

QTEST_GUILESS_MAIN(LogicHelpLines)
#include "logic_help_lines.moc"
