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

    // Where a new file goes: the path typed or picked, "" when the carer cancels, and which of
    // the kinds offered the carer chose.
    struct SaveChoice {
        QString path;
        QString filter;
    };
    // `filters` as "M3U8 playlist (*.m3u8);;PLS playlist (*.pls)", the first chosen to begin
    // with; `suggestedName` is the file's name as first offered, in the folder of the last
    // choice, or a whole path that names the folder too.
    virtual SaveChoice chooseSaveFile(const QString& title, const QString& suggestedName,
                                      const QString& filters) = 0;
};

}  // namespace vellaro
