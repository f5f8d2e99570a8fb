#include "app/LayoutMigration.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <cerrno>
#include <cstdio>

#include "platform/RegularFile.h"
#include "platform/SafeSave.h"
#include "playback/Resume.h"
#include "playlists/PlaylistFile.h"
#include "settings/AppConfig.h"
#include "settings/OptionsFile.h"

namespace vellaro {

namespace {

bool sameBytes(const QString& a, const QString& b) {
    const QFileInfo infoA(a), infoB(b);
    if (!infoA.isFile() || !infoB.isFile() || infoA.size() != infoB.size())
        return false;
    QFile fileA(a), fileB(b);
    if (!fileA.open(QIODevice::ReadOnly) || !fileB.open(QIODevice::ReadOnly))
        return false;
    while (!fileA.atEnd()) {
        if (fileA.read(1 << 16) != fileB.read(1 << 16))
            return false;
    }
    return true;
}

// A file of the earlier layout to its own folder. One already there wins; the earlier one goes
// only when it holds the same bytes (a move across file systems cut short after its copy).
void planMove(QList<MigrationStep>& steps, const QString& from, const QString& toFolder) {
    if (!QFileInfo(from).isFile())
        return;
    const QString to = toFolder + u'/' + QFileInfo(from).fileName();
    if (!QFileInfo::exists(to))
        steps.append({MigrationStep::Move, from, to});
    else if (sameBytes(from, to))
        steps.append({MigrationStep::Remove, from});
}

}  // namespace

QList<MigrationStep> planMigration(const AppFolders& folders) {
    QList<MigrationStep> steps;
    const QDir data(folders.data);
    const QString dataPath = data.absolutePath();
    if (QDir(folders.shipped).absolutePath() == dataPath || !data.exists())
        return steps;

    const QString conf = AppConfig::fileName();
    const bool hadConf = QFileInfo::exists(folders.data + u'/' + conf) ||
                         QFileInfo::exists(folders.config + u'/' + conf);
    planMove(steps, folders.data + u'/' + conf, folders.config);
    planMove(steps, folders.data + u'/' + Resume::fileName(), folders.state);
    planMove(steps, folders.data + u'/' + AppFolders::levelCacheFileName(), folders.cache);
    const QString oldLogs = folders.data + QStringLiteral("/logs");
    if (QFileInfo(oldLogs).isDir()) {
        for (const QFileInfo& log : QDir(oldLogs).entryInfoList(QDir::Files | QDir::Hidden))
            planMove(steps, log.filePath(), folders.logs);
        steps.append({MigrationStep::Remove, oldLogs});
    }

    // The copies of the shipped files, which hold back every upgrade of them. A carer's changed
    // file is no copy and stays, taking the shipped one's place.
    const QSet<QString> moved{conf, Resume::fileName(), AppFolders::levelCacheFileName()};
    QSet<QString> copies;
    for (const QFileInfo& f : data.entryInfoList(QDir::Files)) {
        if (!moved.contains(f.fileName()) &&
            sameBytes(f.filePath(), folders.shipped + u'/' + f.fileName()))
            copies.insert(f.fileName());
    }

    // A settings file of a version older than vellaro.conf, whose shipped one would now turn on
    // full screen: an empty one keeps the framed window that installation had.
    const bool earlier = !(copies - QSet<QString>{optionsFileName()}).isEmpty();
    if (earlier && !hadConf && QFileInfo::exists(folders.data + u'/' + optionsFileName()))
        steps.append({MigrationStep::Write, folders.config + u'/' + conf, {}, QByteArray()});

    // Playlists that name a copy, or a shipped file's name in the data folder that is gone, name
    // the shipped file instead. They are rewritten before any copy is removed.
    for (const QFileInfo& f : data.entryInfoList({QStringLiteral("*.pln")}, QDir::Files)) {
        QStringList entries = parsePlaylist(
            readRegularFile(f.filePath(), kMaxPlaylistFileBytes).value_or(QByteArray()));
        bool changed = false;
        for (QString& entry : entries) {
            const QFileInfo named(entry);
            const QString shipped = folders.shipped + u'/' + named.fileName();
            if (named.absolutePath() != dataPath || !QFileInfo(shipped).isFile())
                continue;
            if (copies.contains(named.fileName()) || !named.exists()) {
                entry = QFileInfo(shipped).absoluteFilePath();
                changed = true;
            }
        }
        if (changed)
            steps.append({MigrationStep::Write, f.filePath(), {}, formatPlaylist(entries)});
    }

    for (const QString& name : copies)
        steps.append({MigrationStep::Remove, folders.data + u'/' + name});
    return steps;
}

bool runMigrationStep(const MigrationStep& step) {
    switch (step.kind) {
        case MigrationStep::Move: {
            if (!QDir().mkpath(QFileInfo(step.target).path()))
                return false;
            const QByteArray from = QFile::encodeName(step.path);
            const QByteArray to = QFile::encodeName(step.target);
            if (std::rename(from.constData(), to.constData()) == 0)
                return true;
            // Another file system: the whole copy appears at once under its name, and the earlier
            // file goes after it (a cut in between is finished by the next plan).
            return errno == EXDEV && QFile::copy(step.path, step.target) &&
                   QFile::remove(step.path);
        }
        case MigrationStep::Write:
            return QDir().mkpath(QFileInfo(step.path).path()) &&
                   saveFileSafely(step.path, step.bytes, QString()).isEmpty();
        case MigrationStep::Remove:
            // A folder that still holds a file that could not move stays, and the others go on.
            if (QFileInfo(step.path).isDir()) {
                QDir().rmdir(step.path);
                return true;
            }
            return QFile::remove(step.path);
    }
    return false;
}

void migrateEarlierLayout(const AppFolders& folders) {
    for (const MigrationStep& step : planMigration(folders)) {
        if (!runMigrationStep(step))
            return;
    }
}

}  // namespace vellaro
