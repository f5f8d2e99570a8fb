// The two pictures of the exit confirmation, 400 x 200 pixels: No chosen, and Yes chosen.
#pragma once

#include <QPainter>

namespace vellaro::pictures {

enum class Choice { No, Yes };

constexpr int kExitChoiceWidth = 400;
constexpr int kExitChoiceHeight = 200;

void paintExitChoice(QPainter& p, Choice chosen);

}  // namespace vellaro::pictures
