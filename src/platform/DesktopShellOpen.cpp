#include "platform/DesktopShellOpen.h"

#include <QDesktopServices>
#include <QUrl>

namespace vellaro {

void DesktopShellOpen::openDocument(const QString& path) {
    // The path travels as a URL to the desktop's handler, never through a shell string.
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

}  // namespace vellaro
