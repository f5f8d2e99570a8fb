#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include "platform/AppFolders.h"

namespace vellaro {

// The earlier layout kept everything in the data folder: the settings of the features beyond the
// settings file, the resume point, the logs, the level cache, and a copy of every shipped file.
// Moving it to today's is a list of steps, each one rename, write or removal, planned afresh at
// every start from what is on disk. So a start cut short after any step leaves a folder that
// works, and the next start plans only what is left; a folder already moved plans nothing.
struct MigrationStep {
    enum Kind { Move, Write, Remove };
    Kind kind;
    QString path;        // the file moved, written or removed
    QString target{};    // Move: where to
    QByteArray bytes{};  // Write: the file's new bytes
};

QList<MigrationStep> planMigration(const AppFolders& folders);

// Does one step; false when it could not (what it left is still usable).
bool runMigrationStep(const MigrationStep& step);

// Plans and runs every step, stopping at the first that fails: the next start tries again.
void migrateEarlierLayout(const AppFolders& folders);

}  // namespace vellaro
