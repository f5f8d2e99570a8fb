#include "skins/PictureBox.h"

#include <QFile>
#include <QImageReader>
#include <QMouseEvent>
#include <QPainter>

#include <filesystem>

#include "app/Twips.h"

namespace vellaro {

namespace {
// Follows links; false for a FIFO, a device, a folder or a missing file.
bool isRegularFile(const QString& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(QFile::encodeName(path).toStdString(), error);
}
}  // namespace

PictureBox::PictureBox(QWidget* parent, double width, double height)
    : QWidget(parent), TwipPlacement(static_cast<QWidget&>(*this)) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoMousePropagation);
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true);
    Resize(width, height);
}

void PictureBox::LoadPicture(const QString& path) {
    file_ = path;
    picture_ = QPixmap();
    // Regular files only: reading a FIFO would wait for a writer that may never come.
    if (isRegularFile(path)) {
        QImageReader reader(path);
        const QImage image = reader.read();
        if (!image.isNull()) {
            picture_ = QPixmap::fromImage(image);
            Resize(pixelsToTwips(image.width()), pixelsToTwips(image.height()));
        }
    }
    update();
}

void PictureBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
    if (!picture_.isNull())
        p.drawPixmap(0, 0, picture_);
}

void PictureBox::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        pressed_ = true;
    event->accept();
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event) {
    // A click is a left press and release on the box, as the window system defines one.
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    if (event->button() == Qt::LeftButton)
        pressed_ = false;
    event->accept();
    if (click)
        Q_EMIT clicked();
}

void PictureBox::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    Q_EMIT pointerMoved();
}

void PictureBox::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    Q_EMIT focused();
}

}  // namespace vellaro
