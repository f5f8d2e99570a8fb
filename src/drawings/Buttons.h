// The transport button pictures: a normal picture and a highlighted twin for each button, and
// the play picture of the pause banner. All are 89 x 54 pixels (1335 x 810 twips).
#pragma once

#include <QPainter>
#include <QString>
#include <functional>
#include <vector>

namespace vellaro::pictures {

constexpr int kButtonWidth = 89;
constexpr int kButtonHeight = 54;

struct ButtonPicture {
    QString file;
    std::function<void(QPainter&)> paint;  // in kButtonWidth x kButtonHeight pixels
};

std::vector<ButtonPicture> buttonPictures();

}  // namespace vellaro::pictures
