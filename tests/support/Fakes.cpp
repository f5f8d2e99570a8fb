#include "Fakes.h"

#include <QCoreApplication>
#include <QTimer>
#include <algorithm>
#include <utility>

#include "FakeClock.h"

namespace vellaro::test {

MessageAnswer FakeMessageBoxes::show(const QString& text, MessageButtons buttons,
                                     const QString& title) {
    shown.append({text, buttons, title});
    if (real)
        return real->show(text, buttons, title);
    if (buttons == MessageButtons::Ok)
        return MessageAnswer::Ok;
    // Unanswered, a box takes its default button, as Enter would.
    if (answers.isEmpty())
        return buttons == MessageButtons::OkCancelDefaultCancel ? MessageAnswer::Cancel
                                                                : MessageAnswer::Ok;
    return answers.takeFirst();
}

void FakeShellOpen::openDocument(const QString& path, std::function<void()> failed) {
    opened.append(path);
    // As the desktop tells it: later, from the event loop.
    if (noProgram && failed)
        QTimer::singleShot(0, qApp, std::move(failed));
}

QStringList FakeMessageBoxes::texts() const {
    QStringList out;
    for (const ShownMessage& m : shown)
        out.append(m.text);
    return out;
}

void FakeMediaEngine::log(const QString& call) const {
    calls.append(call);
    callTimes.append(clock_.now());
}

void FakeMediaEngine::setFileName(const QString& path) {
    log(QStringLiteral("file ") + path);
    file_ = path;
    if (path.isEmpty())
        next_.clear();
    state_ = kPlayStateStopped;
    position_ = 0;
    ended_ = false;
    error_ = (!path.isEmpty() && unplayable.contains(path)) ? MediaError::FileUnplayable
                                                            : MediaError::None;
    if (onLoad)
        onLoad(path);
}

void FakeMediaEngine::play() {
    log(QStringLiteral("play"));
    if (file_.isEmpty() || error_ != MediaError::None)
        return;
    if (ended_ || reachedEnd()) {
        // Playing again after the end starts from the beginning.
        position_ = 0;
        ended_ = false;
        state_ = kPlayStateStopped;
    }
    if (state_ != kPlayStatePlaying)
        startedAt_ = clock_.now();
    state_ = kPlayStatePlaying;
}

void FakeMediaEngine::pause() {
    log(QStringLiteral("pause"));
    if (playState() != kPlayStatePlaying)
        return;
    position_ += clock_.now() - startedAt_;
    state_ = kPlayStatePaused;
}

void FakeMediaEngine::stop() {
    log(QStringLiteral("stop"));
    state_ = kPlayStateStopped;
    position_ = 0;
    next_.clear();
}

QString FakeMediaEngine::fileName() const {
    followOn();
    return file_;
}

void FakeMediaEngine::setNextFileName(const QString& path) {
    followOn();
    if (!path.isEmpty())
        log(QStringLiteral("next ") + path);
    next_ = path;
}

int FakeMediaEngine::handOvers() const {
    followOn();
    return handOvers_;
}

void FakeMediaEngine::followOn() const {
    if (next_.isEmpty() || !reachedEnd())
        return;
    const QString next = std::exchange(next_, QString());
    // A next file that cannot play is dropped; the loaded one has ended.
    if (unplayable.contains(next))
        return;
    startedAt_ += length() - position_;
    position_ = 0;
    file_ = next;
    ++handOvers_;
    log(QStringLiteral("started ") + next);
}

double FakeMediaEngine::duration() const {
    followOn();
    return file_.isEmpty() ? 0 : length();
}

void FakeMediaEngine::finish() {
    state_ = kPlayStateStopped;
    ended_ = true;
}

double FakeMediaEngine::position() const {
    followOn();
    const double played = position_ + (state_ == kPlayStatePlaying ? clock_.now() - startedAt_ : 0);
    return std::min(played, duration());
}

void FakeMediaEngine::seek(double seconds) {
    log(QStringLiteral("seek ") + QString::number(seconds));
    if (file_.isEmpty() || error_ != MediaError::None)
        return;
    position_ = std::clamp(seconds, 0.0, length());
    startedAt_ = clock_.now();
}

bool FakeMediaEngine::reachedEnd() const {
    return state_ == kPlayStatePlaying && position_ + (clock_.now() - startedAt_) >= length();
}

int FakeMediaEngine::playState() const {
    followOn();
    return reachedEnd() ? kPlayStateStopped : state_;
}

void FakeSpeechEngine::speak(const QString& text) {
    if (broken)
        return;
    spoken.append(text);
    spokenWith.append(about.voice);
    if (onSpeak)
        onSpeak(text);
    speakingUntil_ = text.isEmpty() ? clock_.now() : clock_.now() + secondsPerText;
}

void FakeSpeechEngine::setVoice(const QString& name) {
    if (about.voices.contains(name))
        about.voice = name;
}

void FakeSpeechEngine::stop() {
    ++stops;
    speakingUntil_.reset();
}

int FakeSpeechEngine::speakingStatus() const {
    if (hung)
        return kSpeaking;
    return speakingUntil_ && clock_.now() < *speakingUntil_ ? kSpeaking : kSpeechIdle;
}

std::optional<OutputVolume> FakeMixer::readVolume() {
    if (!opens)
        return std::nullopt;
    return OutputVolume{kOutput, volume};
}

bool FakeMixer::writeVolume(const OutputVolume& written) {
    if (!opens || written.output != kOutput)
        return false;
    writes.append(written.value);
    volume = written.value;
    return true;
}

}  // namespace vellaro::test
