#pragma once

#include <QString>

#include "settings/Options.h"

namespace vellaro {

// What an entry of a playlist is, by its ending in any case (else by the last three characters,
// as older lists were judged): songs show the bar animation, movies and everything else (endings
// that may hold either kind among them) the media control's picture.
enum class EntryKind { Song, Movie, Other };

EntryKind entryKind(const QString& path);

// The words spoken before an entry's name: the song or movie word and a blank. Other kinds keep
// `previousIntro`, the intro of the entry before (empty for the first).
QString entryIntro(EntryKind kind, const QString& previousIntro,
                   const decltype(Options::LangText)& words);

}  // namespace vellaro
