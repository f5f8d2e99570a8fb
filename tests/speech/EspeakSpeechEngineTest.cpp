#include <espeak-ng/speak_lib.h>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "ChildCase.h"
#include "NoSoundServer.h"
#include "SinkRecorder.h"
#include "speech/EspeakSpeechEngine.h"
#include "speech/VoiceChoice.h"

using namespace vellaro;
using namespace vellaro::test;

namespace {

const QString kPhrase = QStringLiteral("this is a test");  // about 0.7 s
const QString kLongPhrase = QStringLiteral(                // about 7 s
    "The quick brown fox jumps over the lazy dog, and then it runs all the way home across the "
    "green fields before the sun goes down.");

constexpr double kHeard = 0.01;  // speech at full volume records far louder than this
constexpr int kPhraseEndsWithinMs = 5000;
// How long the sink must stay silent once speech has stopped.
constexpr int kQuietMs = 700;

}  // namespace

class EspeakSpeechEngineTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void initTestCase();
    void statusLastsUntilTheSoundHasPlayed();
    void stopSilencesAtOnce();
    void newSpeechReplacesTheOld_data();
    void newSpeechReplacesTheOld();
    void stopWhileIdleIsHarmless();
    void blankTextStaysSilent_data();
    void blankTextStaysSilent();
    void infoNamesTheEngineAndItsVoices();
    void speaksWithTheVoiceSetByName();
    void missingPlatformPartsNeitherHangNorCrash_data();
    void missingPlatformPartsNeitherHangNorCrash();

  private:
    // Starts the long phrase and returns once it is heard.
    void startLongPhrase(EspeakSpeechEngine& engine);

    std::unique_ptr<SinkRecorder> recorder_;
};

void EspeakSpeechEngineTest::initTestCase() {
    if (!inChildCase())
        recordTestSink(recorder_);
}

void EspeakSpeechEngineTest::startLongPhrase(EspeakSpeechEngine& engine) {
    const qsizetype start = recorder_->position();
    engine.speak(kLongPhrase);
    QTRY_VERIFY_WITH_TIMEOUT(recorder_->rmsSince(start) > kHeard, 3000);
}

void EspeakSpeechEngineTest::statusLastsUntilTheSoundHasPlayed() {
    EspeakSpeechEngine engine;
    const qsizetype start = recorder_->position();
    QElapsedTimer elapsed;
    elapsed.start();

    engine.speak(kPhrase);
    QCOMPARE(engine.speakingStatus(), kSpeaking);
    QTRY_COMPARE_WITH_TIMEOUT(engine.speakingStatus(), kSpeechIdle, kPhraseEndsWithinMs);
    const double statusSeconds = double(elapsed.elapsed()) / 1000.0;

    QTest::qWait(kSinkDrainMs);
    const qsizetype end = recorder_->position();
    const double level = recorder_->rms(start, end);
    QVERIFY2(level > kHeard, qPrintable(QStringLiteral("RMS %1").arg(level)));
    // The recorder lags the sink by a few tens of milliseconds; EOS is exact.
    const double soundSeconds = recorder_->loudSeconds(start, end, float(kHeard));
    const QString times =
        QStringLiteral("status %1 s, sound %2 s").arg(statusSeconds).arg(soundSeconds);
    QVERIFY2(soundSeconds > 0.5, qPrintable(times));  // the whole phrase, not a burst
    QVERIFY2(statusSeconds > soundSeconds - 0.1, qPrintable(times));
    QVERIFY2(statusSeconds < soundSeconds + 1.0, qPrintable(times));
}

void EspeakSpeechEngineTest::stopSilencesAtOnce() {
    EspeakSpeechEngine engine;
    startLongPhrase(engine);
    engine.stop();
    QCOMPARE(engine.speakingStatus(), kSpeechIdle);
    verifyQuietFromNowOn(*recorder_, kQuietMs);
    QCOMPARE(engine.speakingStatus(), kSpeechIdle);
}

void EspeakSpeechEngineTest::newSpeechReplacesTheOld_data() {
    QTest::addColumn<bool>("stopFirst");
    QTest::newRow("right after a stop") << true;
    QTest::newRow("while speaking") << false;
}

void EspeakSpeechEngineTest::newSpeechReplacesTheOld() {
    QFETCH(bool, stopFirst);
    EspeakSpeechEngine engine;
    startLongPhrase(engine);
    if (stopFirst)
        engine.stop();

    engine.speak(kPhrase);
    QCOMPARE(engine.speakingStatus(), kSpeaking);
    // Past the old phrase's last sound in the recording, still inside the new one.
    QTest::qWait(200);
    const qsizetype start = recorder_->position();
    // Far sooner than the rest of the long phrase would take.
    QTRY_COMPARE_WITH_TIMEOUT(engine.speakingStatus(), kSpeechIdle, 2000);
    QTest::qWait(kSinkDrainMs);
    const double level = recorder_->rmsSince(start);
    QVERIFY2(level > kHeard, qPrintable(QStringLiteral("RMS %1").arg(level)));
    // And the old phrase does not come back.
    verifyQuietFromNowOn(*recorder_, kQuietMs);
}

void EspeakSpeechEngineTest::stopWhileIdleIsHarmless() {
    EspeakSpeechEngine engine;
    engine.stop();
    QCOMPARE(engine.speakingStatus(), kSpeechIdle);

    engine.speak(kPhrase);
    QCOMPARE(engine.speakingStatus(), kSpeaking);
    QTRY_COMPARE_WITH_TIMEOUT(engine.speakingStatus(), kSpeechIdle, kPhraseEndsWithinMs);
    engine.stop();
    engine.stop();
    QCOMPARE(engine.speakingStatus(), kSpeechIdle);

    // Speech that ended by itself leaves the engine ready for the next phrase.
    const qsizetype start = recorder_->position();
    engine.speak(kPhrase);
    QCOMPARE(engine.speakingStatus(), kSpeaking);
    QTRY_COMPARE_WITH_TIMEOUT(engine.speakingStatus(), kSpeechIdle, kPhraseEndsWithinMs);
    QTest::qWait(kSinkDrainMs);
    QVERIFY(recorder_->rmsSince(start) > kHeard);
}

void EspeakSpeechEngineTest::blankTextStaysSilent_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("whileSpeaking");
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("blanks") << QStringLiteral("  \t ") << false;
    QTest::newRow("empty while speaking") << QString() << true;
}

void EspeakSpeechEngineTest::blankTextStaysSilent() {
    QFETCH(QString, text);
    QFETCH(bool, whileSpeaking);
    EspeakSpeechEngine engine;
    if (whileSpeaking)
        startLongPhrase(engine);

    engine.speak(text);
    QCOMPARE(engine.speakingStatus(), kSpeechIdle);
    verifyQuietFromNowOn(*recorder_, kQuietMs);
    QCOMPARE(engine.speakingStatus(), kSpeechIdle);
}

// The voices listed are those of the voice files in the engine's data folder, each of which
// gives its name on a "name" line; the engine speaks with one of them, an English one.
void EspeakSpeechEngineTest::infoNamesTheEngineAndItsVoices() {
    EspeakSpeechEngine engine;
    const SpeechEngineInfo info = engine.info();
    QVERIFY2(
        QRegularExpression(QStringLiteral("^eSpeak NG \\d+\\.\\d+")).match(info.name).hasMatch(),
        qPrintable(info.name));
    QCOMPARE(info.voicesPackage, QStringLiteral("espeak-ng-data"));
    QVERIFY2(info.voice.startsWith(QStringLiteral("English")), qPrintable(info.voice));

    const char* dataPath = nullptr;
    espeak_Info(&dataPath);
    QVERIFY(dataPath);
    QStringList onDisk;
    QDirIterator files(QString::fromUtf8(dataPath) + QStringLiteral("/lang"), QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        QVERIFY(file.open(QIODevice::ReadOnly));
        while (!file.atEnd()) {
            // A "//" starts a comment, as in every line of these files.
            const QByteArray line = file.readLine().split('/').first().trimmed();
            if (line.startsWith("name ")) {
                onDisk.append(QString::fromUtf8(line.mid(5).trimmed()));
                break;
            }
        }
    }
    QVERIFY(onDisk.size() > 10);
    QStringList listed = info.voices;
    listed.sort();
    onDisk.sort();
    QCOMPARE(listed, onDisk);
    QVERIFY(info.voices.contains(info.voice));
}

// The voice files' languages lead from the desktop's language to a voice of the engine, which then
// speaks with it; a name it does not have changes nothing.
void EspeakSpeechEngineTest::speaksWithTheVoiceSetByName() {
    EspeakSpeechEngine engine;
    const SpeechEngineInfo info = engine.info();
    // The engine starts with its plain English voice.
    const QString english = info.voice;
    QVERIFY(info.voiceLanguages.value(english).contains(VoiceLanguage{QStringLiteral("en"), 2}));
    const QString german = chooseVoice(QString(), info, QStringLiteral("de_DE"));
    QCOMPARE(german, QStringLiteral("German"));
    QVERIFY2(chooseVoice(QString(), info, QStringLiteral("en_US")).contains(u"America"),
             qPrintable(chooseVoice(QString(), info, QStringLiteral("en_US"))));
    // Several voices speak "en"; the C locale and an English without a voice of its own take the
    // plain one, not the first by name ("English (Caribbean)").
    QCOMPARE(chooseVoice(QString(), info, QStringLiteral("C")), english);
    QCOMPARE(chooseVoice(QString(), info, QStringLiteral("en_IE")), english);

    engine.setVoice(german);
    QCOMPARE(engine.info().voice, german);
    engine.setVoice(QStringLiteral("No Such Voice"));
    QCOMPARE(engine.info().voice, german);
    const qsizetype start = recorder_->position();
    engine.speak(QStringLiteral("Das ist ein Test"));
    QCOMPARE(engine.speakingStatus(), kSpeaking);
    QTRY_COMPARE_WITH_TIMEOUT(engine.speakingStatus(), kSpeechIdle, kPhraseEndsWithinMs);
    QTest::qWait(kSinkDrainMs);
    QVERIFY(recorder_->rmsSince(start) > kHeard);

    // The library's voice belongs to the whole process: the other cases speak English.
    engine.setVoice(english);
    QCOMPARE(engine.info().voice, english);
}

void EspeakSpeechEngineTest::missingPlatformPartsNeitherHangNorCrash_data() {
    QTest::addColumn<bool>("withoutServer");
    QTest::addColumn<bool>("speaks");
    // The fallback output keeps real time, so the status still follows the phrase.
    QTest::newRow("no sound server") << true << true;
    QTest::newRow("no voice data") << false << false;
}

void EspeakSpeechEngineTest::missingPlatformPartsNeitherHangNorCrash() {
    QFETCH(bool, withoutServer);
    QFETCH(bool, speaks);

    if (inChildCase()) {
        EspeakSpeechEngine engine;
        // Without its data the engine still names itself, and tells of no voice.
        const SpeechEngineInfo info = engine.info();
        QVERIFY(info.name.startsWith(QStringLiteral("eSpeak NG ")));
        QCOMPARE(info.voice.isEmpty(), !speaks);
        QCOMPARE(info.voices.isEmpty(), !speaks);
        engine.speak(kPhrase);
        QCOMPARE(engine.speakingStatus(), speaks ? kSpeaking : kSpeechIdle);
        QTRY_COMPARE_WITH_TIMEOUT(engine.speakingStatus(), kSpeechIdle, kPhraseEndsWithinMs);
        engine.stop();
        QCOMPARE(engine.speakingStatus(), kSpeechIdle);
        return;
    }

    // espeak-ng and GStreamer find their parts once per process, so the case runs in a copy
    // of this program started without them.
    QTemporaryDir empty;
    QVERIFY(empty.isValid());
    QProcessEnvironment environment = childCaseEnvironment();
    if (withoutServer)
        removeSoundServer(environment, empty.path());
    else
        environment.insert(QStringLiteral("ESPEAK_DATA_PATH"), empty.path());
    runChildCase(environment, "the speech engine hung");
}

QTEST_GUILESS_MAIN(EspeakSpeechEngineTest)
#include "EspeakSpeechEngineTest.moc"
