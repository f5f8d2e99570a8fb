#pragma once

#include <QListWidget>
#include <QStringList>

namespace vellaro {

// A single-selection list box that reports a double-click anywhere on it: the carer screens act
// on the selected name, not on the spot that was clicked.
class ListBox : public QListWidget {
    Q_OBJECT
  public:
    explicit ListBox(QWidget* parent);

    // The selected row, or -1 when nothing is selected.
    int selectedRow() const;

  Q_SIGNALS:
    void doubleClickedAnywhere();
    // Enter or Space let go on the list while a line is selected: the keyboard's double-click.
    void chosenByKey();
    // Delete or Backspace pressed on the list while a line is selected.
    void removalByKey();

  protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    // The key whose press on this list may choose when it comes up, as a button takes a click.
    int armedKey_ = 0;
};

// A list box that takes files dragged from the desktop's file manager.
class FileDropListBox final : public ListBox {
    Q_OBJECT
  public:
    explicit FileDropListBox(QWidget* parent);

  Q_SIGNALS:
    // The local file names of one drop, in the order the drop lists them; other entries of the
    // drop (remote addresses) are left out.
    void filesDropped(const QStringList& names);

  protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
};

}  // namespace vellaro
