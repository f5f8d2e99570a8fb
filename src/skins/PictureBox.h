#pragma once

#include <QAccessible>
#include <QPixmap>
#include <QWidget>

#include "base/TwipPlacement.h"

namespace vellaro::pictures {
struct Drawing;
}

namespace vellaro {

// A borderless picture box on a black background that takes the size of each picture loaded
// into it. Mouse presses and movement stay with the box (its container never sees them), and
// it takes the focus only when asked to, never by a click or by tabbing.
class PictureBox : public QWidget, public TwipPlacement {
    Q_OBJECT
  public:
    // The size of a picture box before any file is loaded, as every button's cell assumes.
    static constexpr double kDefaultWidth = 1335;
    static constexpr double kDefaultHeight = 810;

    explicit PictureBox(QWidget* parent, double width = kDefaultWidth,
                        double height = kDefaultHeight);

    // Reads the file from disk every time and takes the picture's size; only the decoding is
    // skipped when the bytes are those decoded last (the skin is reloaded several times per
    // entry, between songs), and it waits for the box's first paint or preparePicture. An empty
    // path removes the picture and forgets the decoded one. A missing or unreadable file, or one
    // that is not a regular file (a FIFO would block the read), also leaves the box empty, keeping
    // the size it had, so the layout and the box's events go on working; pixels that do not decode
    // under a header that reads leave it empty at the header's size. Shown at any other size than
    // its own in device pixels, a shipped picture is drawn again there and any other is scaled
    // smoothly.
    void loadPicture(const QString& path);
    // Decodes the loaded picture now rather than at the first paint.
    void preparePicture();
    // Without its black ground, so that what lies behind it shows round its children.
    void setSeeThrough(bool seeThrough);
    bool hasPicture() const { return shown_; }
    // The file of the last load, empty after an empty path.
    const QString& pictureFile() const { return file_; }

    // What the box is to a screen reader: a picture unless made a button, which can then be
    // pressed through the accessibility tree as by a click. Name it with setAccessibleName.
    void setAccessibleRole(QAccessible::Role role) { accessibleRole_ = role; }
    QAccessible::Role accessibleRole() const { return accessibleRole_; }
    bool clickHandled() const;
    // Tells assistive technology that the switches' highlight is on this box now, as a focus
    // change, so a magnifier follows it and a screen reader names it. The keyboard's focus stays
    // where it is: a box given it would name itself again (focused()), and the switches' keys
    // must not reach a control of the player as its own.
    void reportHighlight();
    bool hasHighlight() const;

  Q_SIGNALS:
    void clicked();
    void pointerMoved();
    void focused();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

  private:
    // Takes the pixels of `bytes`, read from bytesFile_; false when they do not decode.
    bool decode(const QByteArray& bytes);

    bool seeThrough_ = false;
    QString file_;
    // The last picture read and whether it is the box's picture now; forgotten once the box
    // shows nothing.
    QByteArray bytes_;
    QString bytesFile_;
    QSize pictureSize_;
    bool shown_ = false;
    // Its pixels once decoded, and the drawing they were made from when the file is shipped.
    QPixmap decoded_;
    const pictures::Drawing* decodedDrawing_ = nullptr;
    // The picture at the box's size in device pixels, when that differs from the picture's own.
    QPixmap scaled_;
    qint64 scaledFrom_ = 0;
    bool pressed_ = false;
    QAccessible::Role accessibleRole_ = QAccessible::Graphic;
};

}  // namespace vellaro
