#pragma once

#include <QString>
#include <QtGlobal>

#include "settings/Options.h"

namespace vellaro {

// File names inside the application directory, without a folder.

// "vellaro_big" and the skin number (1..8), as plain digits, then ".jpg".
QString skinPictureFile(qint16 skin);

// The normal and the highlighted picture of a button code 1..7.
QString buttonPictureFile(qint16 code);
QString buttonTwinPictureFile(qint16 code);

// The resume picture of the pause screen, which has no highlighted twin.
QString playFromPausePictureFile();

}  // namespace vellaro
