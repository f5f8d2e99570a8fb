#include "skins/PictureBox.h"

#include <QAccessibleWidget>
#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>

#include <filesystem>

#include "base/Twips.h"
#include "drawings/ShippedPictures.h"

namespace vellaro {

namespace {
// Follows links; false for a FIFO, a device, a folder or a missing file.
bool isRegularFile(const QString& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(QFile::encodeName(path).toStdString(), error);
}

// A plain QWidget is an unnamed filler to a screen reader; a box reports the role it was given,
// and a button box offers the press action.
class PictureBoxAccessible final : public QAccessibleWidget {
  public:
    explicit PictureBoxAccessible(PictureBox* box) : QAccessibleWidget(box), box_(box) {}

    QAccessible::Role role() const override { return box_->accessibleRole(); }
    QStringList actionNames() const override {
        QStringList names = QAccessibleWidget::actionNames();
        if (isButton())
            names.prepend(pressAction());
        return names;
    }
    void doAction(const QString& action) override {
        if (isButton() && action == pressAction())
            Q_EMIT box_->clicked();
        else
            QAccessibleWidget::doAction(action);
    }

  private:
    // Pressable only where a click does something: the exit question is answered by switches.
    bool isButton() const {
        return box_->accessibleRole() == QAccessible::Button && box_->clickHandled();
    }
    PictureBox* box_;
};

QAccessibleInterface* pictureBoxAccessible(const QString& className, QObject* object) {
    if (className != QLatin1String(PictureBox::staticMetaObject.className()))
        return nullptr;
    auto* box = qobject_cast<PictureBox*>(object);
    return box ? new PictureBoxAccessible(box) : nullptr;
}
}  // namespace

PictureBox::PictureBox(QWidget* parent, double width, double height)
    : QWidget(parent), TwipPlacement(static_cast<QWidget&>(*this)) {
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(pictureBoxAccessible);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoMousePropagation);
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true);
    Resize(width, height);
}

void PictureBox::LoadPicture(const QString& path) {
    file_ = path;
    picture_ = QPixmap();
    drawing_ = nullptr;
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
            decodedDrawing_ = image.isNull() ? nullptr : pictures::shippedDrawing(path, bytes);
        }
        picture_ = decoded_;
        drawing_ = decodedDrawing_;
        if (!picture_.isNull())
            Resize(pictureTwips(picture_.width()), pictureTwips(picture_.height()));
    }
    if (picture_.isNull()) {
        // Nothing to show: what was kept to show it again goes too. A skin is megabytes, at
        // the screen's size more, and a movie plays with the skin's picture removed.
        decoded_ = QPixmap();
        decodedBytes_.clear();
        decodedDrawing_ = nullptr;
        scaled_ = QPixmap();
    }
    update();
}

bool PictureBox::clickHandled() const {
    static const QMetaMethod click = QMetaMethod::fromSignal(&PictureBox::clicked);
    return isSignalConnected(click);
}

void PictureBox::setSeeThrough(bool seeThrough) {
    seeThrough_ = seeThrough;
    setAttribute(Qt::WA_OpaquePaintEvent, !seeThrough);
    update();
}

void PictureBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (!seeThrough_)
        p.fillRect(rect(), Qt::black);
    if (picture_.isNull())
        return;
    const qreal dpr = devicePixelRatioF();
    const QSize device = (QSizeF(size()) * dpr).toSize();
    if (picture_.size() == device) {
        p.drawPixmap(0, 0, picture_);
        return;
    }
    // At any other size a shipped picture is drawn again in the device pixels, so its edges and
    // text stay sharp; a carer's own is scaled smoothly, or its edges turn to steps. Kept, since
    // the skin is repainted under every caption change.
    if (scaled_.size() != device || scaledFrom_ != picture_.cacheKey()) {
        const QImage drawn = drawing_ ? pictures::draw(*drawing_, device) : QImage();
        scaled_ = drawn.isNull()
                      ? picture_.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                      : QPixmap::fromImage(drawn);
        scaled_.setDevicePixelRatio(dpr);
        scaledFrom_ = picture_.cacheKey();
    }
    p.drawPixmap(0, 0, scaled_);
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
