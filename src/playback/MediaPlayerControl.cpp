#include "playback/MediaPlayerControl.h"

#include <QPainter>

#include "app/Twips.h"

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
    // Copy: the engine's buffer is gone once this returns.
    QImage view(f.bgrx, f.width, f.height, f.stride, QImage::Format_RGB32);
    frame_ = view.copy();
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
