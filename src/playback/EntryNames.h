#pragma once

#include <QString>

namespace vellaro {

// The name under which an entry is shown and spoken: the file name without its ending (from its
// last dot, whatever the ending's length; a name with no dot loses its last four characters),
// with "_" and "-" as blanks. Paths of fewer than four characters stay as they are.
// Both "/" and "\" end a folder, since older playlists hold paths with backslashes.
QString songDisplayName(const QString& path);

// A playlist name as the speech engine should say it: "_", "-" and "." become blanks.
QString speakableName(const QString& name);

// The caption of LabPlaying or LabNextPlaying: the word, ": " and the entry's display name.
QString playingCaption(const QString& word, const QString& path);

}  // namespace vellaro
