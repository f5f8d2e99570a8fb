#pragma once

// A window on fakes with its main menu showing, and the real input the carer screens take:
// clicks and double-clicks on list rows, and file drops as the file manager sends them.
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

#include "FileBytes.h"
#include "ListRows.h"
#include "TestRig.h"
#include "app/Vellaro.h"

namespace vellaro::test {

// The window shown and activated in an application directory that held no playlist.
struct PlaylistScreens {
    PlaylistScreens();

    QString pln(const QString& name) const {
        return rig.appDir + u'/' + name + QStringLiteral(".pln");
    }
    // A song file outside the application directory; the name may hold a sub-folder.
    QString song(const QString& name);
    bool menuEnabled() const;

    TestRig rig;
    std::unique_ptr<Vellaro> window;
    QTemporaryDir songs;
};

// Drops `urls` on the list as a file manager does, with a text/uri-list; true when accepted.
bool dropUrls(QListWidget* list, const QList<QUrl>& urls);
bool dropFiles(QListWidget* list, const QStringList& paths);

}  // namespace vellaro::test
