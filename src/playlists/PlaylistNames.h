#pragma once

#include <QString>

namespace vellaro {

// "" when `name` may be a new playlist's name, otherwise the message that says why not. Only
// the ASCII letters and digits, inner spaces, "'" and "_" pass, and the name with its ".pln"
// must be a file name that a save can replace, so a valid name is always a plain file name
// inside the application directory that can be saved again and again.
QString validatePlaylistName(const QString& name);

// A character that a playlist name may hold anywhere the check allows it.
bool isPlaylistNameCharacter(QChar c);

// The checks of the New panel's "Continue" on the text as typed, in their order: the first
// failing message, or "". `nameExists`: a playlist of that name exists, in any letter case.
QString checkNewPlaylistName(const QString& text, bool nameExists);

// The checks of the Copy panel's "Continue", in their order: the first failing message, or "".
QString checkCopyPlaylist(const QString& newName, bool nameExists, bool sourceChosen);

}  // namespace vellaro
