// Every picture the program ships, as the drawing it is made from. The generator writes each
// file at its own size; the program draws the same picture again at the size it is shown, in
// device pixels, so it stays sharp at any scale.
#pragma once

#include <QImage>
#include <QPainter>
#include <QSize>
#include <QString>
#include <functional>
#include <vector>

namespace vellaro::pictures {

struct Drawing {
    QString file;  // the name in the application directory
    QSize size;    // the file's pixels
    QSize design;  // the pixels `paint` draws in: the file's own, or the skin's for a thumbnail
    std::function<void(QPainter&)> paint;  // the whole picture, its background included
};

const std::vector<Drawing>& drawings();
// Null for a name that no drawing makes.
const Drawing* findDrawing(const QString& file);

// The picture at `pixels`, each direction scaled on its own; null where Liberation Sans is
// missing, since its text would come out in another face.
QImage draw(const Drawing& drawing, QSize pixels);

// The picture as its file holds it: a thumbnail is the skin drawn whole, then scaled down
// smoothly, which keeps more of it than drawing at 60 x 43 does.
QImage fileImage(const Drawing& drawing);

}  // namespace vellaro::pictures
