#include "playback/LoggedMediaEngine.h"

#include "playback/EntryKinds.h"
#include "sessionlog/SessionRecorder.h"

namespace vellaro {

namespace {

// The log keeps entries' names, never the folders they are in.
QString entryFileName(const QString& path) {
    const qsizetype slash =
        qMax(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    return path.mid(slash + 1);
}

QString kindName(EntryKind kind) {
    switch (kind) {
        case EntryKind::Song:
            return QStringLiteral("song");
        case EntryKind::Movie:
            return QStringLiteral("movie");
        case EntryKind::Other:
            break;
    }
    return QStringLiteral("other");
}

}  // namespace

void LoggedMediaEngine::end() const {
    if (started_)
        log_.mediaEnded();
    started_ = false;
}

void LoggedMediaEngine::logStart() const {
    const QString path = engine_.fileName();
    log_.mediaStarted(entryFileName(path), kindName(kinds_.kindOf(path)));
    started_ = true;
}

void LoggedMediaEngine::followHandOvers() const {
    const int handOvers = engine_.handOvers();
    if (handOvers == handOversSeen_)
        return;
    handOversSeen_ = handOvers;
    if (!started_)
        return;
    log_.mediaEnded();
    logStart();
}

QString LoggedMediaEngine::fileName() const {
    followHandOvers();
    return engine_.fileName();
}

int LoggedMediaEngine::handOvers() const {
    followHandOvers();
    return engine_.handOvers();
}

void LoggedMediaEngine::setFileName(const QString& path) {
    end();
    engine_.setFileName(path);
}

void LoggedMediaEngine::play() {
    engine_.play();
    followHandOvers();
    if (engine_.playState() != kPlayStatePlaying)
        return;
    if (!started_) {
        logStart();
    } else if (paused_) {
        log_.mediaResumed();
    }
    paused_ = false;
}

void LoggedMediaEngine::pause() {
    engine_.pause();
    if (started_ && !paused_) {
        log_.mediaPaused();
        paused_ = true;
    }
}

void LoggedMediaEngine::stop() {
    engine_.stop();
    end();
}

int LoggedMediaEngine::playState() const {
    followHandOvers();
    const int state = engine_.playState();
    if (state == kPlayStateStopped)
        end();
    return state;
}

}  // namespace vellaro
