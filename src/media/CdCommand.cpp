#include "media/CdCommand.h"

#include <QStringList>

namespace vellaro {

namespace {

// "#" stands for a track number.
struct Pattern {
    const char* words;
    CdVerb verb;
};

constexpr Pattern kPatterns[] = {
    {"open cdaudio", CdVerb::Open},
    {"close cdaudio", CdVerb::Close},
    {"stop cdaudio", CdVerb::Stop},
    {"pause cdaudio", CdVerb::Pause},
    {"resume cdaudio", CdVerb::Resume},
    {"status cdaudio position track #", CdVerb::PositionOfTrack},
    {"status cdaudio type track #", CdVerb::TypeOfTrack},
    {"status cdaudio number of tracks", CdVerb::NumberOfTracks},
    {"status cdaudio current track", CdVerb::CurrentTrack},
    {"status cdaudio mode", CdVerb::Mode},
    {"set cdaudio time format tmsf", CdVerb::TimeFormatTmsf},
    {"play cdaudio from #", CdVerb::Play},
    {"play cdaudio from # to #", CdVerb::Play},
};

// Track numbers never need more; the limit keeps every accepted number inside an int.
constexpr qsizetype kMaxDigits = 9;

bool readNumber(const QString& word, int* value) {
    if (word.isEmpty() || word.size() > kMaxDigits)
        return false;
    int number = 0;
    for (QChar c : word) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
        number = number * 10 + (c.unicode() - u'0');
    }
    *value = number;
    return true;
}

// kCdOk with the numbers filled in, kCdBadNumber when only a number is wrong or missing,
// kCdUnknownCommand when the words differ.
int match(const Pattern& pattern, const QStringList& words, CdCommand* command) {
    const QStringList expected = QString::fromLatin1(pattern.words).split(QLatin1Char(' '));
    int numbers[2] = {0, 0};
    int filled = 0;
    bool badNumber = false;
    for (qsizetype i = 0; i < expected.size(); ++i) {
        const bool numberSlot = expected[i] == QLatin1String("#");
        if (i >= words.size())
            return numberSlot ? kCdBadNumber : kCdUnknownCommand;
        if (!numberSlot) {
            if (words[i] != expected[i])
                return kCdUnknownCommand;
            continue;
        }
        badNumber |= !readNumber(words[i], &numbers[filled++]);
    }
    if (words.size() != expected.size())
        return kCdUnknownCommand;
    if (badNumber)
        return kCdBadNumber;
    *command = {pattern.verb, numbers[0], std::nullopt};
    if (filled == 2)
        command->lastTrack = numbers[1];
    return kCdOk;
}

}  // namespace

int parseCdCommand(const QString& text, CdCommand* command) {
    const QStringList words = text.simplified().toLower().split(QLatin1Char(' '));
    int result = kCdUnknownCommand;
    for (const Pattern& pattern : kPatterns) {
        const int matched = match(pattern, words, command);
        if (matched == kCdOk)
            return kCdOk;
        if (matched == kCdBadNumber)
            result = kCdBadNumber;
    }
    return result;
}

QString cdPlayCommand(int target, int trackCount) {
    QString command = QStringLiteral("play cdaudio from %1").arg(target);
    if (target != trackCount)
        command += QStringLiteral(" to %1").arg(trackCount);
    return command;
}

int cdReplyNumber(const QString& reply) {
    const QString text = reply.trimmed();
    qsizetype digits = 0;
    while (digits < text.size() && digits < kMaxDigits && text[digits] >= QLatin1Char('0') &&
           text[digits] <= QLatin1Char('9'))
        ++digits;
    int number = 0;
    readNumber(text.left(digits), &number);
    return number;
}

}  // namespace vellaro
