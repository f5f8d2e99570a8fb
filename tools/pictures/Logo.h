// The main menu's logo, 250 x 350 pixels: white lettering on black.
#pragma once

#include <QImage>
#include <QString>

namespace pictures {

QImage logo(const QString& version);

}  // namespace pictures
