// The two pictures of the exit confirmation, 400 x 200 pixels: No chosen, and Yes chosen.
#pragma once

#include <QImage>

namespace pictures {

enum class Choice { No, Yes };

QImage exitChoice(Choice chosen);

}  // namespace pictures
