#include "skins/SongPicture.h"

#include <QPainter>

#include "base/Twips.h"
#include "skins/BarAnimation.h"

namespace vellaro {

SongPicture::SongPicture(QWidget* parent) : PictureBox(parent) {
    setObjectName(QStringLiteral("PicSong"));
}

void SongPicture::ShowBars(const BarAnimation& animation) {
    const QList<BarColumn> columns = animation.columns();
    bars_.clear();
    bars_.reserve(columns.size());
    for (const BarColumn& c : columns) {
        const BarColour colour = animation.colour(c.bar);
        bars_.append({QRectF(QPointF(c.left, c.top), QPointF(c.right, Height())),
                      QColor(colour.red, colour.green, colour.blue)});
    }
    update();
}

void SongPicture::ClearBars() {
    bars_.clear();
    update();
}

void SongPicture::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
    // Above each bar the picture stays black, so only the coloured parts need drawing.
    p.scale(pixelsPerTwip(), pixelsPerTwip());
    for (const Bar& bar : bars_)
        p.fillRect(bar.twips, bar.colour);
}

}  // namespace vellaro
