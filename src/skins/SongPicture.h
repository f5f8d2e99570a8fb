#pragma once

#include <QColor>
#include <QList>
#include <QRectF>
#include <QRegion>

#include "skins/PictureBox.h"

namespace vellaro {

class BarAnimation;

// The song picture PicSong: a black area on which the bar animation is drawn. It keeps the
// coloured part of each column; a new frame repaints only the strip of each column between
// its old and its new top, a few hundred pixels instead of the whole picture.
class SongPicture final : public PictureBox {
    Q_OBJECT
  public:
    explicit SongPicture(QWidget* parent);

    // The present frame of the animation: each column's coloured part, from its top to the
    // picture's bottom, in twips within the picture. Asks for a repaint of what changed only.
    void showBars(const BarAnimation& bars);
    // Clears the picture: black, no bars.
    void clearBars();

    struct Bar {
        QRectF twips;
        QColor colour;
    };
    const QList<Bar>& bars() const { return bars_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    // The pixels that differ between one frame's bars and the next's.
    QRegion changed(const QList<Bar>& before, const QList<Bar>& after) const;

    QList<Bar> bars_;
};

}  // namespace vellaro
