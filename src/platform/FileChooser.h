#pragma once

#include <QString>
#include <QStringList>

namespace vellaro {

// The desktop's file chooser, so that tests can answer it.
class FileChooser {
  public:
    virtual ~FileChooser() = default;
    // The files chosen, none when the carer cancels. `filter` names the kinds offered first, as
    // "Songs and movies (*.mp3 *.avi)"; every file may be chosen too.
    virtual QStringList chooseFiles(const QString& title, const QString& filter) = 0;
    // The folder chosen, empty when the carer cancels.
    virtual QString chooseFolder(const QString& title) = 0;
};

}  // namespace vellaro
