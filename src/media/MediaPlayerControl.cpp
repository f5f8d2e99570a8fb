#include "media/MediaPlayerControl.h"

#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <cstdlib>

#include "base/Twips.h"

namespace vellaro {

MediaPlayerControl::MediaPlayerControl(MediaEngine& engine, QWidget* parent)
    : QWidget(parent), engine_(engine) {
    setObjectName(QStringLiteral("MediaControl"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    hide();
    engine_.setVideoOutput(this);
}

MediaPlayerControl::~MediaPlayerControl() {
    engine_.setVideoOutput(nullptr);
}

void MediaPlayerControl::setFileName(const QString& path) {
    clearFrame();
    engine_.setFileName(path);
}

void MediaPlayerControl::setTwipLeft(double twips) {
    left_ = twips;
    applyGeometry();
}
void MediaPlayerControl::setTwipTop(double twips) {
    top_ = twips;
    applyGeometry();
}
void MediaPlayerControl::setTwipWidth(double twips) {
    width_ = twips;
    applyGeometry();
}
void MediaPlayerControl::setTwipHeight(double twips) {
    height_ = twips;
    applyGeometry();
}

void MediaPlayerControl::applyGeometry() {
    setGeometry(twipsRect(left_, top_, width_, height_));
    // Hidden, the control has its resize event only once shown, after the movie's first frames.
    engine_.setVideoArea(size());
}

void MediaPlayerControl::showFrame(const VideoFrame& f) {
    const QSize before = frame_.size();
    // The engine's buffer itself, kept until the next frame: no copy of each frame.
    frame_ = QImage(f.bgrx.get(), f.width, f.height, f.stride, QImage::Format_RGB32);
    pixels_ = f.bgrx;
    // The margins stay black while the size stays; only the picture changes.
    if (frame_.size() == before)
        update(movieRect());
    else
        update();
}

void MediaPlayerControl::clearFrame() {
    frame_ = QImage();
    pixels_.reset();
    update();
}

void MediaPlayerControl::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    engine_.setVideoArea(size());
}

QRect MediaPlayerControl::movieRect() const {
    // The movie keeps its shape inside the area it was given.
    QSize fitted = frame_.size().scaled(size(), Qt::KeepAspectRatio);
    // A frame the engine already scaled to fit, give or take the rounding of its side, is
    // drawn pixel for pixel: a scaled draw costs far more than a plain one.
    const QSize off = fitted - frame_.size();
    if (std::abs(off.width()) <= 1 && std::abs(off.height()) <= 1 &&
        size().expandedTo(frame_.size()) == size())
        fitted = frame_.size();
    return {QPoint((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted};
}

void MediaPlayerControl::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    if (frame_.isNull()) {
        p.fillRect(rect(), Qt::black);
        return;
    }
    const QRect movie = movieRect();
    for (const QRect& margin : QRegion(rect()).subtracted(movie))
        p.fillRect(margin, Qt::black);
    // One rectangle at a time: round the buttons over a full-screen movie the area to paint is
    // a region, into which Qt scales by a slower general path, handed to a pool of threads.
    for (const QRect& part : event->region()) {
        p.setClipRect(part);
        p.drawImage(movie, frame_);
    }
}

}  // namespace vellaro
