#pragma once

#include <QByteArray>
#include <QString>
#include <climits>

namespace vellaro {

// The longest file name, in bytes, that saveFileSafely can replace: the new bytes go first to a
// file beside it named like it with 7 more (".XXXXXX"), which must fit the file system too.
inline constexpr qsizetype kMaxSafelySavedNameBytes = NAME_MAX - 7;

// Replaces the file at `path` with `bytes`: they go to a temporary file in the same directory,
// which is flushed and then renamed over the old file, so a save that fails or is cut short
// leaves the old file whole. What is there and is no regular file (a folder, a pipe, a link to a
// device) is left alone and the save fails. Returns "" when saved, otherwise the message for the
// carer: `what` ("The settings"), " could not be saved: " and the reason.
[[nodiscard]] QString saveFileSafely(const QString& path, const QByteArray& bytes,
                                     const QString& what);

}  // namespace vellaro
