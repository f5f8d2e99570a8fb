#include "media/CdAudio.h"

namespace vellaro {

namespace {
QString cdModeText(CdPlayState state) {
    switch (state) {
        case CdPlayState::Playing:
            return QStringLiteral("playing");
        case CdPlayState::Paused:
            return QStringLiteral("paused");
        case CdPlayState::Stopped:
            break;
    }
    return QStringLiteral("stopped");
}
}  // namespace

int CdAudio::send(const QString& command, QString* reply) {
    QString text;
    CdCommand parsed;
    int result = parseCdCommand(command, &parsed);
    if (result == kCdOk)
        result = run(parsed, &text);
    if (reply)
        *reply = result == kCdOk ? text : QString();
    return result;
}

int CdAudio::run(const CdCommand& command, QString* reply) {
    switch (command.verb) {
        case CdVerb::Open:
            if (!open_ && !device_.open())
                return kCdNoDrive;
            open_ = true;
            return kCdOk;
        case CdVerb::Close:
            if (open_)
                device_.close();
            open_ = false;
            return kCdOk;
        default:
            break;
    }
    if (!open_)
        return kCdNotOpen;
    switch (command.verb) {
        case CdVerb::Stop:
            device_.stop();
            return kCdOk;
        case CdVerb::Pause:
            device_.pause();
            return kCdOk;
        case CdVerb::Resume:
            device_.resume();
            return kCdOk;
        case CdVerb::TimeFormatTmsf:
            return kCdOk;
        case CdVerb::Mode:
            *reply = cdModeText(device_.state());
            return kCdOk;
        default:
            break;
    }
    const std::optional<CdDisc> disc = device_.disc();
    if (!disc || !disc->hasAudio())
        return kCdNoAudioDisc;
    switch (command.verb) {
        case CdVerb::PositionOfTrack:
            if (!disc->hasTrack(command.track))
                return kCdNoSuchTrack;
            // Track, minutes, seconds, frames: the start of the track.
            *reply = QStringLiteral("%1:00:00:00").arg(command.track, 2, 10, QLatin1Char('0'));
            return kCdOk;
        case CdVerb::TypeOfTrack:
            if (!disc->hasTrack(command.track))
                return kCdNoSuchTrack;
            *reply =
                disc->isAudio(command.track) ? QStringLiteral("audio") : QStringLiteral("other");
            return kCdOk;
        case CdVerb::NumberOfTracks:
            *reply = QString::number(disc->audioUpTo(disc->lastTrack()));
            return kCdOk;
        case CdVerb::CurrentTrack: {
            const int track = device_.currentTrack();
            // Before any play, and after a change of disc, the head stands at the first track.
            *reply =
                QString::number(disc->isAudio(track) ? track : disc->audioFrom(disc->firstTrack));
            return kCdOk;
        }
        case CdVerb::Play:
            return play(*disc, command);
        default:
            return kCdUnknownCommand;
    }
}

int CdAudio::play(const CdDisc& disc, const CdCommand& command) {
    const int to = command.lastTrack.value_or(disc.lastTrack());
    if (!disc.hasTrack(command.track) || !disc.hasTrack(to) || to < command.track)
        return kCdNoSuchTrack;
    const int first = disc.audioFrom(command.track);
    const int last = disc.audioUpTo(to);
    if (first == 0 || last < first)
        return kCdNoSuchTrack;
    return device_.play(first, last) ? kCdOk : kCdPlayFailed;
}

}  // namespace vellaro
