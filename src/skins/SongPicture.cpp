#include "skins/SongPicture.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

#include "base/Twips.h"
#include "skins/BarAnimation.h"

namespace vellaro {

namespace {

// The pixels a bar's fill covers: each edge rounded on its own, so that a strip between two
// tops is exactly the rows that change.
QRect pixels(const QRectF& twips) {
    return QRect(QPoint(twipsToPixels(twips.left()), twipsToPixels(twips.top())),
                 QPoint(twipsToPixels(twips.right()) - 1, twipsToPixels(twips.bottom()) - 1));
}

}  // namespace

SongPicture::SongPicture(QWidget* parent) : PictureBox(parent) {
    setObjectName(QStringLiteral("PicSong"));
}

void SongPicture::showBars(const BarAnimation& animation) {
    const QList<BarColumn> columns = animation.columns();
    QList<Bar> next;
    next.reserve(columns.size());
    for (const BarColumn& c : columns) {
        const BarColour colour = animation.colour(c.bar);
        next.append({QRectF(QPointF(c.left, c.top), QPointF(c.right, twipHeight())),
                     QColor(colour.red, colour.green, colour.blue)});
    }
    const QRegion dirty = changed(bars_, next);
    bars_ = std::move(next);
    if (!dirty.isEmpty())
        update(dirty);
}

// Exact, never a row more: a pixel painted again soon after it was shown makes the window
// system's shared image wait for the display server to have read it, a round trip a frame.
QRegion SongPicture::changed(const QList<Bar>& before, const QList<Bar>& after) const {
    if (before.size() != after.size())
        return rect();
    QRegion dirty;
    for (qsizetype i = 0; i < after.size(); ++i) {
        const QRect was = pixels(before[i].twips);
        const QRect is = pixels(after[i].twips);
        if (before[i].colour != after[i].colour || was.left() != is.left() ||
            was.right() != is.right() || was.bottom() != is.bottom()) {
            dirty += was.united(is);
            continue;
        }
        // Only the rows between the two tops turn from black to colour or back.
        const int top = std::min(was.top(), is.top());
        const int below = std::max(was.top(), is.top());
        if (below > top)
            dirty += QRect(is.left(), top, is.width(), below - top);
    }
    return dirty;
}

void SongPicture::clearBars() {
    bars_.clear();
    update();
}

void SongPicture::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    // The painter is clipped to the event's region: only the changed strips are filled.
    p.fillRect(event->rect(), Qt::black);
    // Above each bar the picture stays black, so only the coloured parts need drawing.
    for (const Bar& bar : bars_)
        p.fillRect(pixels(bar.twips), bar.colour);
}

}  // namespace vellaro
