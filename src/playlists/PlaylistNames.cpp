#include "playlists/PlaylistNames.h"

#include "platform/SafeSave.h"

namespace vellaro {

namespace {

// The name and ".pln" make one file name that every later save must be able to replace; the
// file system counts its bytes, not its characters.
constexpr qsizetype kMaxNameBytes = kMaxSafelySavedNameBytes - 4;

// Only spaces count here; a tab is a character the last check refuses.
bool isOnlySpaces(const QString& name) {
    for (QChar c : name) {
        if (c != u' ')
            return false;
    }
    return true;
}

}  // namespace

bool isPlaylistNameCharacter(QChar c) {
    const char16_t u = c.unicode();
    return (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z') || (u >= u'0' && u <= u'9') ||
           u == u' ' || u == u'\'' || u == u'_';
}

QString validatePlaylistName(const QString& name) {
    if (isOnlySpaces(name))
        return QStringLiteral("An entry is required");
    if (name.startsWith(u' '))
        return QStringLiteral("A valid entry cannot start with a space");
    if (name.endsWith(u' '))
        return QStringLiteral("A valid entry cannot end with a space");
    for (QChar c : name) {
        if (!isPlaylistNameCharacter(c)) {
            return QStringLiteral(
                "A valid entry can only contain letters, numbers, spaces, single quotes or "
                "underscores");
        }
    }
    if (name.toUtf8().size() > kMaxNameBytes)
        return QStringLiteral("A valid entry cannot be longer than %1 characters")
            .arg(kMaxNameBytes);
    return {};
}

QString checkNewPlaylistName(const QString& text, bool nameExists) {
    if (text.isEmpty())
        return QStringLiteral("A playlist name is required");
    if (nameExists)
        return QStringLiteral("This playlist name already exists");
    return validatePlaylistName(text);
}

QString checkCopyPlaylist(const QString& newName, bool nameExists, bool sourceChosen) {
    const QString invalid = validatePlaylistName(newName);
    if (!invalid.isEmpty())
        return invalid;
    if (nameExists) {
        return QStringLiteral("A playlist by this name exists already, please enter a new name");
    }
    if (!sourceChosen)
        return QStringLiteral("Please choose an existing playlist to copy");
    return {};
}

}  // namespace vellaro
