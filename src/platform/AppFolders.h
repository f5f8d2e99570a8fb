#pragma once

#include <QString>
#include <functional>

namespace vellaro {

// Where the program's files are. A portable copy (a build tree, a USB stick) keeps every one of
// them in its own folder. An installed one reads its shipped files in place and keeps each of
// the user's where the XDG base directories put its kind.
struct AppFolders {
    // The settings file with its words, the playlists, and any file a carer puts there to take
    // the place of a shipped one of the same name (a skin picture, say).
    QString data;
    // The files as shipped, never written.
    QString shipped;
    QString config;  // vellaro.conf
    QString state;   // what one run leaves for the next: the resume point
    QString logs;    // the session logs
    QString cache;   // the song-level cache, made again when it is gone

    static QString levelCacheFileName() { return QStringLiteral("vellaro_levels.txt"); }

    static AppFolders portable(const QString& folder);
    // `environment` reads a variable (qEnvironmentVariable in the program).
    static AppFolders installed(const QString& shipped,
                                const std::function<QString(const char*)>& environment,
                                const QString& home);

    // The one lookup of a shipped file by name: the user's own in `data` when there is one,
    // otherwise the shipped one.
    QString find(const QString& fileName) const;
    // The folder that find() takes the file from.
    QString folderOf(const QString& fileName) const;

    // vellaro.conf as it is read: the user's, else the shipped one.
    QString configFileToRead() const;
    // vellaro.conf as it is written: the user's, started from the shipped one the first time
    // so that the shipped defaults the program read stay. Empty when it cannot be made.
    QString configFileToWrite() const;

    // Makes the folders the program writes into; false when one cannot be made.
    bool make() const;
};

}  // namespace vellaro
