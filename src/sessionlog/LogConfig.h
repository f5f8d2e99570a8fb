#pragma once

#include <QString>

namespace vellaro {

// [log] Enabled= of vellaro.conf in the application directory: 1 (the default) keeps the
// session log, 0 turns it off. A missing file or key, or a value that is neither, means on.
// Other sections and keys of the file are kept on save.
bool readLogEnabled(const QString& appDir);
// False when the file could not be written.
bool saveLogEnabled(const QString& appDir, bool enabled);

}  // namespace vellaro
