#include "sessionlog/QtSaveFileChooser.h"

#include <QFileDialog>

namespace vellaro {

QString QtSaveFileChooser::chooseSaveFile(const QString& title, const QString& suggestedPath,
                                          const QString& filter) {
    return QFileDialog::getSaveFileName(parent_, title, suggestedPath, filter);
}

}  // namespace vellaro
