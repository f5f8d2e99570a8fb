#pragma once

#include <QString>
#include <QtGlobal>

namespace vellaro {

// How the current access mode is used, as the player's help line states it. Empty for a value
// outside 1..5.
QString playerModeText(qint16 accessMode, qint16 latchSeconds);

// The player's help line: the playlist name, seven blanks and the mode text.
QString playerHelpLine(const QString& playlistName, qint16 accessMode, qint16 latchSeconds);

// The picker's help line; the direct and latch modes choose a playlist by a click. Empty for a
// value outside 1..5.
QString pickerHelpLine(qint16 accessMode);

// A number as the classic number-to-text conversion writes it: a leading blank in place of the
// sign when it is not negative.
QString numberWithSignPlace(qint16 value);

}  // namespace vellaro
