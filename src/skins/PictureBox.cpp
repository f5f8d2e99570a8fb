#include "skins/PictureBox.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QMouseEvent>
#include <QPainter>

#include <filesystem>

#include "base/Twips.h"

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
        QFile file(path);
        const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        if (bytes.isEmpty() || bytes != decodedBytes_) {
            // A skin is megabytes: let the last one go before decoding the next, or both are
            // held at once for a moment and the heap has to make room for two.
            decoded_ = QPixmap();
            QBuffer buffer;
            buffer.setData(bytes);
            // The name's suffix is tried first, then the content, as for a reader of the file.
            QImageReader reader(&buffer, QFileInfo(path).suffix().toLatin1());
            const QImage image = reader.read();
            decodedBytes_ = image.isNull() ? QByteArray() : bytes;
            decoded_ = image.isNull() ? QPixmap() : QPixmap::fromImage(image);
        }
        picture_ = decoded_;
        if (!picture_.isNull())
            Resize(pixelsToTwips(picture_.width()), pixelsToTwips(picture_.height()));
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
