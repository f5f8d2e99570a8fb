// The main menu's logo, 250 x 350 pixels: white lettering on black.
#pragma once

#include <QPainter>
#include <QString>

namespace vellaro::pictures {

constexpr int kLogoWidth = 250;
constexpr int kLogoHeight = 350;

void paintLogo(QPainter& p, const QString& version);

}  // namespace vellaro::pictures
