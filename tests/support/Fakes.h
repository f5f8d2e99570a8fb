#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "media/MediaEngine.h"
#include "platform/FileChooser.h"
#include "platform/MessageBoxes.h"
#include "platform/ProgramExit.h"
#include "platform/ShellOpen.h"
#include "playlists/MediaKinds.h"
#include "speech/SpeechEngine.h"
#include "volume/Mixer.h"

namespace vellaro::test {

class FakeClock;

// Records the end of the program instead of ending the test process.
class RecordingExit final : public ProgramExit {
  public:
    void endProgram() override {
        ++ends;
        if (onEnd)
            onEnd();
    }
    bool ended() const { return ends > 0; }
    int ends = 0;
    std::function<void()> onEnd;  // lets a test look at the other fakes at that moment
};

struct ShownMessage {
    QString text;
    MessageButtons buttons;
    QString title;
};

// Records every message box and answers from a queue; when the queue is empty, with the
// default button (OK, or Cancel for a box whose default is Cancel).
class FakeMessageBoxes final : public MessageBoxes {
  public:
    MessageAnswer show(const QString& text, MessageButtons buttons, const QString& title) override;
    // The texts of the messages shown so far.
    QStringList texts() const;
    QList<ShownMessage> shown;
    QList<MessageAnswer> answers;
    // When set, every box is also shown there for real, and answered there.
    MessageBoxes* real = nullptr;
};

// Answers each chooser from its queue (a cancel when the queue is empty) and records the titles
// and filters asked with.
class FakeFileChooser final : public FileChooser {
  public:
    QStringList chooseFiles(const QString& title, const QString& filter) override {
        asked.append(title + QStringLiteral(": ") + filter);
        return fileAnswers.isEmpty() ? QStringList() : fileAnswers.takeFirst();
    }
    QString chooseFolder(const QString& title) override {
        asked.append(title);
        return folderAnswers.isEmpty() ? QString() : folderAnswers.takeFirst();
    }
    SaveChoice chooseSaveFile(const QString& title, const QString& suggestedName,
                              const QString& filters) override {
        asked.append(title + QStringLiteral(": ") + suggestedName + QStringLiteral(": ") + filters);
        return saveAnswers.isEmpty() ? SaveChoice() : saveAnswers.takeFirst();
    }
    QList<QStringList> fileAnswers;
    QStringList folderAnswers;
    QList<SaveChoice> saveAnswers;
    QStringList asked;
};

// Records each document; with `noProgram` set, the desktop has no program for any of them.
class FakeShellOpen final : public ShellOpen {
  public:
    using ShellOpen::openDocument;
    void openDocument(const QString& path, std::function<void()> failed) override;
    QStringList opened;
    bool noProgram = false;
};

// Media on the fake clock: a file plays for its scripted length (default 180 s) and then ends,
// or, when a next file is set, that one plays on from the same moment (logged as "started").
// Files named in `unplayable` never play.
class FakeMediaEngine final : public MediaEngine {
  public:
    explicit FakeMediaEngine(const FakeClock& clock) : clock_(clock) {}

    void setFileName(const QString& path) override;
    QString fileName() const override;
    void setNextFileName(const QString& path) override;
    int handOvers() const override;
    void play() override;
    void pause() override;
    void stop() override;
    int playState() const override;
    MediaError lastError() const override { return error_; }
    void setVideoOutput(VideoOutput* output) override { output_ = output; }
    void setVideoArea(QSize area) override { videoArea = area; }
    QSize videoArea;
    void setDucked(bool on) override {
        if (on != ducked)
            log(on ? QStringLiteral("duck") : QStringLiteral("unduck"));
        ducked = on;
    }
    bool ducked = false;
    void setStreamLevel(const StreamLevel& level) override { streamLevel = level; }
    StreamLevel streamLevel;
    double position() const override;
    double duration() const override;
    void seek(double seconds) override;

    // Ends the playing file now, as if it had reached its end.
    void finish();

    QMap<QString, double> lengths;
    QStringList unplayable;
    // Runs inside each load, as the real engine's wait for a file would (a test moves the clock).
    std::function<void(const QString& path)> onLoad;
    // "file <path>", "next <path>", "started <path>" (gone on to the next), "play", "pause",
    // "stop", "duck", "unduck", "seek <s>"
    mutable QStringList calls;
    mutable QList<double> callTimes;  // the clock reading of each call
    VideoOutput* output() const { return output_; }

  private:
    void log(const QString& call) const;
    // Goes on to the next file once the loaded one has reached its end, as time passes.
    void followOn() const;

    const FakeClock& clock_;
    mutable QString file_;
    mutable QString next_;
    mutable int handOvers_ = 0;
    int state_ = kPlayStateStopped;
    mutable double position_ = 0;   // seconds played before the current run
    mutable double startedAt_ = 0;  // clock reading when the current run started
    bool ended_ = false;
    MediaError error_ = MediaError::None;
    VideoOutput* output_ = nullptr;
    double length() const { return lengths.value(file_, 180.0); }
    bool reachedEnd() const;
};

// Answers each file's kind from `kinds` (unplayable for every other file) and records the files
// it was asked about. `whileProbing` runs inside each probe, on the thread that probes: a test
// holds a walk there.
class FakeMediaProbe final : public MediaProbe {
  public:
    MediaKind probe(const QString& path) override {
        probed.append(path);
        if (whileProbing)
            whileProbing(path);
        return kinds.value(path, MediaKind::Unplayable);
    }
    QMap<QString, MediaKind> kinds;
    QStringList probed;
    std::function<void(const QString&)> whileProbing;
};

// Speech on the fake clock: each text speaks for `secondsPerText` unless stopped.
class FakeSpeechEngine final : public SpeechEngine {
  public:
    explicit FakeSpeechEngine(const FakeClock& clock) : clock_(clock) {}
    void speak(const QString& text) override;
    void stop() override;
    int speakingStatus() const override;
    SpeechEngineInfo info() const override { return about; }
    void setVoice(const QString& name) override;

    SpeechEngineInfo about{QStringLiteral("Fake Speech 2.0"),
                           QStringLiteral("Plain English"),
                           {QStringLiteral("Plain English"), QStringLiteral("Deutsch"),
                            QStringLiteral("Schwiizertüütsch")},
                           {{QStringLiteral("Plain English"), {{QStringLiteral("en")}}},
                            {QStringLiteral("Deutsch"), {{QStringLiteral("de")}}},
                            {QStringLiteral("Schwiizertüütsch"), {{QStringLiteral("de-CH")}}}},
                           QStringLiteral("fake-voices")};
    QStringList spoken;
    // The voice each text of `spoken` was spoken with.
    QStringList spokenWith;
    int stops = 0;
    double secondsPerText = 1.0;
    bool broken = false;  // no working voice: nothing is spoken
    bool hung = false;    // the engine stopped answering: it reads speaking for good
    std::function<void(const QString&)> onSpeak;  // told of each text as it is spoken

  private:
    const FakeClock& clock_;
    std::optional<double> speakingUntil_;
};

class FakeMixer final : public Mixer {
  public:
    bool open() override { return opens = !noServer; }
    std::optional<OutputVolume> readVolume() override;
    bool writeVolume(const OutputVolume& written) override;

    // Its one output.
    static inline const QString kOutput = QStringLiteral("speakers");
    bool noServer = false;
    bool opens = false;
    quint32 volume = 40000;
    QList<quint32> writes;
};

}  // namespace vellaro::test
