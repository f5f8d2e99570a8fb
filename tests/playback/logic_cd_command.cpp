#include <QTest>

#include "media/CdCommand.h"

using namespace vellaro;

Q_DECLARE_METATYPE(vellaro::CdVerb)

class LogicCdCommand : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void readsEachCommand_data();
    void readsEachCommand();
    void refusesOthers_data();
    void refusesOthers();
    void playCommandForTarget_data();
    void playCommandForTarget();
    void replyNumber_data();
    void replyNumber();
};

void LogicCdCommand::readsEachCommand_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<CdVerb>("verb");
    QTest::addColumn<int>("track");
    QTest::addColumn<int>("lastTrack");  // -1: none given
    QTest::newRow("open") << "open cdaudio" << CdVerb::Open << 0 << -1;
    QTest::newRow("close") << "close cdaudio" << CdVerb::Close << 0 << -1;
    QTest::newRow("stop") << "stop cdaudio" << CdVerb::Stop << 0 << -1;
    QTest::newRow("pause") << "pause cdaudio" << CdVerb::Pause << 0 << -1;
    QTest::newRow("resume") << "resume cdaudio" << CdVerb::Resume << 0 << -1;
    QTest::newRow("position") << "status cdaudio position track 1" << CdVerb::PositionOfTrack << 1
                              << -1;
    QTest::newRow("type") << "Status CDAudio Type Track 2" << CdVerb::TypeOfTrack << 2 << -1;
    QTest::newRow("count") << "status cdaudio number of tracks" << CdVerb::NumberOfTracks << 0
                           << -1;
    QTest::newRow("current") << "status cdaudio current track" << CdVerb::CurrentTrack << 0 << -1;
    QTest::newRow("mode") << "status cdaudio mode" << CdVerb::Mode << 0 << -1;
    QTest::newRow("time format") << "set cdaudio time format tmsf" << CdVerb::TimeFormatTmsf << 0
                                 << -1;
    QTest::newRow("play from") << "play cdaudio from 3" << CdVerb::Play << 3 << -1;
    QTest::newRow("play from to") << "play cdaudio from 2 to 12" << CdVerb::Play << 2 << 12;
    // Numbers are read but not judged here: whether a track exists is the disc's business.
    QTest::newRow("from zero") << "play cdaudio from 0 to 0" << CdVerb::Play << 0 << 0;
    QTest::newRow("leading zeros") << "play cdaudio from 007" << CdVerb::Play << 7 << -1;
    QTest::newRow("nine digits") << "play cdaudio from 999999999" << CdVerb::Play << 999999999
                                 << -1;
    QTest::newRow("upper case") << "PLAY CDAudio FROM 4 TO 5" << CdVerb::Play << 4 << 5;
    QTest::newRow("extra blanks") << "  status   cdaudio\tposition track  1 "
                                  << CdVerb::PositionOfTrack << 1 << -1;
}

void LogicCdCommand::readsEachCommand() {
    QFETCH(QString, text);
    QFETCH(CdVerb, verb);
    QFETCH(int, track);
    QFETCH(int, lastTrack);
    CdCommand command;
    QCOMPARE(parseCdCommand(text, &command), int(kCdOk));
    QCOMPARE(command.verb, verb);
    QCOMPARE(command.track, track);
    QCOMPARE(command.lastTrack.value_or(-1), lastTrack);
}

void LogicCdCommand::refusesOthers_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("result");
    QTest::newRow("empty") << "" << int(kCdUnknownCommand);
    QTest::newRow("blanks") << "   " << int(kCdUnknownCommand);
    QTest::newRow("other device") << "open waveaudio" << int(kCdUnknownCommand);
    QTest::newRow("no device") << "open" << int(kCdUnknownCommand);
    QTest::newRow("joined words") << "opencdaudio" << int(kCdUnknownCommand);
    QTest::newRow("word after") << "stop cdaudio now" << int(kCdUnknownCommand);
    QTest::newRow("other status") << "status cdaudio media present" << int(kCdUnknownCommand);
    QTest::newRow("other format") << "set cdaudio time format msf" << int(kCdUnknownCommand);
    QTest::newRow("play alone") << "play cdaudio" << int(kCdUnknownCommand);
    QTest::newRow("play to only") << "play cdaudio to 3" << int(kCdUnknownCommand);
    QTest::newRow("play until") << "play cdaudio from 1 until 3" << int(kCdUnknownCommand);
    QTest::newRow("play three numbers") << "play cdaudio from 1 to 3 4" << int(kCdUnknownCommand);
    QTest::newRow("missing from") << "play cdaudio from" << int(kCdBadNumber);
    QTest::newRow("missing to") << "play cdaudio from 2 to" << int(kCdBadNumber);
    QTest::newRow("missing track") << "status cdaudio position track" << int(kCdBadNumber);
    QTest::newRow("letters") << "play cdaudio from two" << int(kCdBadNumber);
    QTest::newRow("digits and letters") << "play cdaudio from 3x" << int(kCdBadNumber);
    QTest::newRow("negative") << "play cdaudio from -1" << int(kCdBadNumber);
    QTest::newRow("plus sign") << "play cdaudio from +1" << int(kCdBadNumber);
    QTest::newRow("fraction") << "play cdaudio from 1.5" << int(kCdBadNumber);
    QTest::newRow("bad to") << "play cdaudio from 1 to x" << int(kCdBadNumber);
    QTest::newRow("bad from, good to") << "play cdaudio from x to 3" << int(kCdBadNumber);
    QTest::newRow("too long") << "play cdaudio from 1234567890" << int(kCdBadNumber);
    QTest::newRow("other digits") << QStringLiteral("play cdaudio from \u0663")
                                  << int(kCdBadNumber);
    QTest::newRow("bad position") << "status cdaudio position track one" << int(kCdBadNumber);
}

void LogicCdCommand::refusesOthers() {
    QFETCH(QString, text);
    QFETCH(int, result);
    CdCommand command;
    command.track = 42;
    QCOMPARE(parseCdCommand(text, &command), result);
    QCOMPARE(command.track, 42);  // untouched
}

void LogicCdCommand::playCommandForTarget_data() {
    QTest::addColumn<int>("target");
    QTest::addColumn<int>("trackCount");
    QTest::addColumn<QString>("command");
    QTest::newRow("first of many") << 1 << 12 << "play cdaudio from 1 to 12";
    QTest::newRow("middle") << 5 << 12 << "play cdaudio from 5 to 12";
    QTest::newRow("the last") << 12 << 12 << "play cdaudio from 12";
    QTest::newRow("the only track") << 1 << 1 << "play cdaudio from 1";
}

void LogicCdCommand::playCommandForTarget() {
    QFETCH(int, target);
    QFETCH(int, trackCount);
    QFETCH(QString, command);
    QCOMPARE(cdPlayCommand(target, trackCount), command);
    // What the transport writes, the device reads back.
    CdCommand parsed;
    QCOMPARE(parseCdCommand(command, &parsed), int(kCdOk));
    QCOMPARE(parsed.track, target);
    QCOMPARE(parsed.lastTrack.value_or(trackCount), trackCount);
}

void LogicCdCommand::replyNumber_data() {
    QTest::addColumn<QString>("reply");
    QTest::addColumn<int>("number");
    QTest::newRow("number") << "12" << 12;
    QTest::newRow("with text after") << "3 tracks" << 3;
    QTest::newRow("blanks first") << "   7" << 7;
    QTest::newRow("position") << "02:00:00:00" << 2;
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("no number") << "none" << 0;
    QTest::newRow("a buffer of blanks") << QString(255, QLatin1Char(' ')) << 0;
}

void LogicCdCommand::replyNumber() {
    QFETCH(QString, reply);
    QFETCH(int, number);
    QCOMPARE(cdReplyNumber(reply), number);
}

QTEST_APPLESS_MAIN(LogicCdCommand)
#include "logic_cd_command.moc"
