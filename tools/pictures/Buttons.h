// The transport button pictures: a normal picture and a highlighted twin for each button, and
// the play picture of the pause banner. All are 89 x 54 pixels (1335 x 810 twips).
#pragma once

#include <QImage>
#include <QString>
#include <vector>

namespace pictures {

constexpr int kButtonWidth = 89;
constexpr int kButtonHeight = 54;

struct ButtonPicture {
    QString file;
    QImage image;
};

std::vector<ButtonPicture> buttonPictures();

}  // namespace pictures
