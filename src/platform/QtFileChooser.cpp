#include "platform/QtFileChooser.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace vellaro {

namespace {
QString startFolder(const QString& last) {
    return last.isEmpty() ? QDir::homePath() : last;
}
}  // namespace

QStringList QtFileChooser::chooseFiles(const QString& title, const QString& filter) {
    const QStringList files =
        QFileDialog::getOpenFileNames(QApplication::activeWindow(), title, startFolder(lastFolder_),
                                      filter + QStringLiteral(";;All files (*)"));
    if (!files.isEmpty())
        lastFolder_ = QFileInfo(files.first()).absolutePath();
    return files;
}

QString QtFileChooser::chooseFolder(const QString& title) {
    const QString folder = QFileDialog::getExistingDirectory(QApplication::activeWindow(), title,
                                                             startFolder(lastFolder_));
    if (!folder.isEmpty())
        lastFolder_ = folder;
    return folder;
}

FileChooser::SaveChoice QtFileChooser::chooseSaveFile(const QString& title,
                                                      const QString& suggestedName,
                                                      const QString& filters) {
    SaveChoice choice;
    // Qt's dialog asks before it lets a file be replaced.
    choice.path = QFileDialog::getSaveFileName(
        QApplication::activeWindow(), title, QDir(startFolder(lastFolder_)).filePath(suggestedName),
        filters, &choice.filter);
    if (!choice.path.isEmpty())
        lastFolder_ = QFileInfo(choice.path).absolutePath();
    return choice;
}

}  // namespace vellaro
