#include "platform/MessageText.h"

namespace vellaro {

namespace {

// About two lines of a message box: a long path still shows whole.
constexpr qsizetype kShownCharacters = 160;

// Not between the two halves of a surrogate pair, which would leave half a character.
qsizetype cutAt(const QString& text, qsizetype at) {
    return at > 0 && at < text.size() && text[at].isLowSurrogate() ? at - 1 : at;
}

}  // namespace

QString nameInMessage(const QString& name) {
    if (name.size() <= kShownCharacters)
        return name;
    const qsizetype head = cutAt(name, kShownCharacters / 2);
    const qsizetype tail = cutAt(name, name.size() - (kShownCharacters - head - 1));
    return name.left(head) + QChar(0x2026) + name.mid(tail);
}

}  // namespace vellaro
