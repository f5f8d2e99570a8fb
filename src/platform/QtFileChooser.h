#pragma once

#include "platform/FileChooser.h"

namespace vellaro {

// Qt's file dialogs (the desktop's portal where Qt uses one), over the program's active window;
// each opens where the last choice was made.
class QtFileChooser final : public FileChooser {
  public:
    QStringList chooseFiles(const QString& title, const QString& filter) override;
    QString chooseFolder(const QString& title) override;
    SaveChoice chooseSaveFile(const QString& title, const QString& suggestedName,
                              const QString& filters) override;

  private:
    QString lastFolder_;
};

}  // namespace vellaro
