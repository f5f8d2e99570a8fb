#pragma once

#include <QString>

namespace vellaro {

// A name (a path, a playlist's entry, a title) as a message shows it: a name longer than a line
// of the box keeps its start and its end around a "…", so that the box is laid out at once and
// the carer still sees the folder and the file.
QString nameInMessage(const QString& name);

}  // namespace vellaro
