#include "skins/SongPicture.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

#include "base/Twips.h"
#include "skins/BarAnimation.h"

namespace vellaro {

SongPicture::SongPicture(QWidget* parent) : PictureBox(parent) {
    setObjectName(QStringLiteral("PicSong"));
}

void SongPicture::ShowBars(const BarAnimation& animation) {
    const QList<BarColumn> columns = animation.columns();
    QList<Bar> next;
    next.reserve(columns.size());
    for (const BarColumn& c : columns) {
        const BarColour colour = animation.colour(c.bar);
        next.append({QRectF(QPointF(c.left, c.top), QPointF(c.right, Height())),
                     QColor(colour.red, colour.green, colour.blue)});
    }
    const QRegion dirty = changed(bars_, next);
    bars_ = std::move(next);
    if (!dirty.isEmpty())
        update(dirty);
}

QRegion SongPicture::changed(const QList<Bar>& before, const QList<Bar>& after) const {
    if (before.size() != after.size())
        return rect();
    // Outward to whole pixels, so that every pixel a fill may have touched is painted again.
    const double scale = pixelsPerTwip();
    auto pixels = [scale](const QRectF& twips) {
        return QRectF(twips.topLeft() * scale, twips.bottomRight() * scale).toAlignedRect();
    };
    QRegion dirty;
    for (qsizetype i = 0; i < after.size(); ++i) {
        const Bar& was = before[i];
        const Bar& is = after[i];
        if (was.colour != is.colour || was.twips.left() != is.twips.left() ||
            was.twips.right() != is.twips.right() || was.twips.bottom() != is.twips.bottom()) {
            dirty += pixels(was.twips.united(is.twips));
            continue;
        }
        if (was.twips.top() == is.twips.top())
            continue;
        // Only the strip between the two tops turns from black to colour or back.
        const QRectF strip(QPointF(is.twips.left(), std::min(was.twips.top(), is.twips.top())),
                           QPointF(is.twips.right(), std::max(was.twips.top(), is.twips.top())));
        dirty += pixels(strip);
    }
    return dirty;
}

void SongPicture::ClearBars() {
    bars_.clear();
    update();
}

void SongPicture::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    // The painter is clipped to the event's region: only the changed strips are filled.
    p.fillRect(event->rect(), Qt::black);
    // Above each bar the picture stays black, so only the coloured parts need drawing.
    p.scale(pixelsPerTwip(), pixelsPerTwip());
    for (const Bar& bar : bars_)
        p.fillRect(bar.twips, bar.colour);
}

}  // namespace vellaro
