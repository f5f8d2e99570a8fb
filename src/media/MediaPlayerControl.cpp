#include "media/MediaPlayerControl.h"

#include <QPainter>
#include <cstring>

#include "base/Twips.h"

namespace vellaro {

MediaPlayerControl::MediaPlayerControl(MediaEngine& engine, QWidget* parent)
    : QWidget(parent), engine_(engine) {
    setObjectName(QStringLiteral("MP1"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    hide();
    engine_.setVideoOutput(this);
}

MediaPlayerControl::~MediaPlayerControl() {
    engine_.setVideoOutput(nullptr);
}

void MediaPlayerControl::SetFileName(const QString& path) {
    clearFrame();
    engine_.setFileName(path);
}

void MediaPlayerControl::SetLeft(double twips) {
    left_ = twips;
    applyGeometry();
}
void MediaPlayerControl::SetTop(double twips) {
    top_ = twips;
    applyGeometry();
}
void MediaPlayerControl::SetWidth(double twips) {
    width_ = twips;
    applyGeometry();
}
void MediaPlayerControl::SetHeight(double twips) {
    height_ = twips;
    applyGeometry();
}

void MediaPlayerControl::applyGeometry() {
    setGeometry(twipsRect(left_, top_, width_, height_));
}

void MediaPlayerControl::showFrame(const VideoFrame& f) {
    // Copied, as the engine's buffer is gone once this returns, into the picture's own
    // buffer while the size stays: a new block of that size for each frame would be a new
    // mapping each time (see main.cpp), its pages faulted in again.
    if (frame_.width() != f.width || frame_.height() != f.height)
        frame_ = QImage(f.width, f.height, QImage::Format_RGB32);
    if (frame_.isNull())
        return;
    for (int y = 0; y < f.height; ++y)
        std::memcpy(frame_.scanLine(y), f.bgrx + qsizetype(y) * f.stride, qsizetype(f.width) * 4);
    update();
}

void MediaPlayerControl::clearFrame() {
    frame_ = QImage();
    update();
}

void MediaPlayerControl::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
    if (frame_.isNull())
        return;
    // The movie keeps its shape inside the area it was given.
    QSize fitted = frame_.size().scaled(size(), Qt::KeepAspectRatio);
    QRect target(QPoint((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted);
    p.drawImage(target, frame_);
}

}  // namespace vellaro
