#pragma once

#include <QColor>
#include <QList>
#include <QRectF>

#include "skins/PictureBox.h"

namespace vellaro {

class BarAnimation;

// The song picture PicSong: a black area on which the bar animation is drawn. It keeps the
// coloured part of each column and paints them all at the next frame, so a step costs only
// twenty rectangle fills.
class SongPicture final : public PictureBox {
    Q_OBJECT
  public:
    explicit SongPicture(QWidget* parent);

    // The present frame of the animation: each column's coloured part, from its top to the
    // picture's bottom, in twips within the picture.
    void ShowBars(const BarAnimation& bars);
    // Clears the picture: black, no bars.
    void ClearBars();

    struct Bar {
        QRectF twips;
        QColor colour;
    };
    const QList<Bar>& bars() const { return bars_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QList<Bar> bars_;
};

}  // namespace vellaro
