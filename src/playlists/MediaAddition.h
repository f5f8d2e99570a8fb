#pragma once

#include <QString>
#include <QStringList>
#include <atomic>

#include "playlists/MediaKinds.h"

namespace vellaro {

// A walk through folders as it goes, shared with the thread that walks: how many files it has
// looked at, and the carer's wish to stop.
struct FolderWalk {
    std::atomic<int> looked{0};
    std::atomic<bool> cancelled{false};
};

// What one step of the carer (a folder, a choice of files) adds to the editor's list, and what it
// could not.
struct MediaAddition {
    QStringList paths;  // to append, in order
    int songs = 0;
    int movies = 0;
    QStringList unplayable;  // as the carer would recognise them: relative to the folder chosen
    int linksOut = 0;        // links that lead out of the folder chosen, which were not followed

    // Takes `path` when the probe finds a song or movie in it; `shownAs` is what the summary
    // names when it cannot.
    void addFile(const QString& path, const QString& shownAs, MediaProbe& probe);
    // Every file of `folder` and its subfolders, by name (numbers in their order, letters in any
    // case), a subfolder's files at its place; hidden files and folders are left out, and so is
    // what a link leads to outside `folder` (a link to / would walk the whole computer). `walk`
    // counts the files and stops between two once cancelled.
    void addFolder(const QString& folder, MediaProbe& probe, FolderWalk* walk = nullptr);
};

// "1 song", "3 songs": the count and the word that fits it.
QString counted(qsizetype count, const char* one, const char* many);
// The names joined by commas, each shortened as messages show names; past the first ten, "and N
// more", so a message fits the screen.
QString someNames(const QStringList& names);

// Each entry is one line of the playlist file: a name holding a line end would become two.
bool holdsLineBreak(const QString& name);

// What a file chosen by the carer is taken as: nothing, when its name would not stay one entry
// or nothing in it can be played; otherwise a song or a movie.
MediaKind chosenFileKind(const QString& path, MediaProbe& probe);

// The one message after the step: "Added 42 songs and 3 movies; 2 files were not playable: ...".
QString additionSummary(const MediaAddition& addition);

}  // namespace vellaro
