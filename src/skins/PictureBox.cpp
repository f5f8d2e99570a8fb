#include "skins/PictureBox.h"

#include <QAccessibleWidget>
#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

#include <filesystem>

#include "base/Accessibility.h"
#include "base/ShippedFiles.h"
#include "base/Twips.h"
#include "drawings/ShippedPictures.h"
#include "platform/RegularFile.h"

namespace vellaro {

namespace {
// The name's suffix is tried first, then the content, as for a reader of the file.
QByteArray formatHint(const QString& path) {
    return QFileInfo(path).suffix().toLatin1();
}

// The box that holds the switches' highlight for assistive technology; one in the program.
QPointer<PictureBox>& highlightedBox() {
    static QPointer<PictureBox> box;
    return box;
}

// A plain QWidget is an unnamed filler to a screen reader; a box reports the role it was given,
// and a button box offers the press action.
class PictureBoxAccessible final : public QAccessibleWidget {
  public:
    explicit PictureBoxAccessible(PictureBox* box) : QAccessibleWidget(box), box_(box) {}

    QAccessible::Role role() const override { return box_->accessibleRole(); }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        // A screen reader takes a focus change only to a control that says it is focused.
        if (box_->hasHighlight()) {
            s.focusable = true;
            s.focused = true;
        }
        return s;
    }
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
    resizeInTwips(width, height);
}

void PictureBox::loadPicture(const QString& path) {
    file_ = path;
    shown_ = false;
    // Regular files only: reading a FIFO would wait for a writer that may never come.
    if (const std::optional<QByteArray> read =
            readRegularFile(path, pictures::kMaxPictureFileBytes)) {
        const QByteArray& bytes = *read;
        if (bytes.isEmpty() || bytes != bytes_) {
            // A skin is megabytes: let the last one go before decoding the next, or both are
            // held at once for a moment and the heap has to make room for two.
            bytes_.clear();
            decoded_ = QPixmap();
            decodedDrawing_ = nullptr;
            bytesFile_ = path;
            // The size is in the header; the pixels wait for the first paint or preparePicture.
            // Most boxes are hidden at the start, and decoding them all was most of the time
            // the main menu took to show.
            QBuffer buffer;
            buffer.setData(bytes);
            pictureSize_ = QImageReader(&buffer, formatHint(path)).size();
            if (pictureSize_.isValid() || decode(bytes))
                bytes_ = bytes;
        }
        shown_ = !bytes_.isEmpty();
        if (shown_)
            resizeInTwips(pictureTwips(pictureSize_.width()), pictureTwips(pictureSize_.height()));
    }
    if (!shown_) {
        // Nothing to show: what was kept to show it again goes too. A skin is megabytes, at
        // the screen's size more, and a movie plays with the skin's picture removed.
        bytes_.clear();
        decoded_ = QPixmap();
        decodedDrawing_ = nullptr;
        scaled_ = QPixmap();
    }
    update();
}

bool PictureBox::decode(const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    const QImage image = QImageReader(&buffer, formatHint(bytesFile_)).read();
    if (image.isNull())
        return false;
    decoded_ = QPixmap::fromImage(image);
    pictureSize_ = image.size();
    decodedDrawing_ = pictures::shippedDrawing(bytesFile_, bytes);
    return true;
}

void PictureBox::preparePicture() {
    if (!shown_ || !decoded_.isNull())
        return;
    // A header that reads but pixels that do not: the box stays empty, at the header's size.
    if (!decode(bytes_)) {
        bytes_.clear();
        shown_ = false;
    }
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
    preparePicture();
    if (!shown_)
        return;
    const qreal dpr = devicePixelRatioF();
    const QSize device = (QSizeF(size()) * dpr).toSize();
    if (decoded_.size() == device) {
        p.drawPixmap(0, 0, decoded_);
        return;
    }
    // At any other size a shipped picture is drawn again in the device pixels, so its edges and
    // text stay sharp; a carer's own is scaled smoothly, or its edges turn to steps. Kept, since
    // the skin is repainted under every caption change.
    if (scaled_.size() != device || scaledFrom_ != decoded_.cacheKey()) {
        const QImage drawn = decodedDrawing_ ? pictures::draw(*decodedDrawing_, device) : QImage();
        scaled_ = drawn.isNull()
                      ? decoded_.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                      : QPixmap::fromImage(drawn);
        scaled_.setDevicePixelRatio(dpr);
        scaledFrom_ = decoded_.cacheKey();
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

void PictureBox::reportHighlight() {
    highlightedBox() = this;
    QAccessibleEvent event(this, QAccessible::Focus);
    tellAssistiveTechnology(event);
}

bool PictureBox::hasHighlight() const {
    return highlightedBox() == this && isVisible();
}

void PictureBox::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    Q_EMIT focused();
}

}  // namespace vellaro
