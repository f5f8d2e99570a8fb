#pragma once

#include <QFrame>

class QLabel;
class QListWidget;

namespace vellaro {

// The playlist picker's panel: the list of choices, the songs of the highlighted one and the
// help line for the access mode.
class PlaylistPickerPanel final : public QFrame {
    Q_OBJECT
  public:
    explicit PlaylistPickerPanel(QWidget* parent);

    QLabel* LabChoosePlaylist;
    QListWidget* ListPickPlaylist;
    QLabel* Label13;
    QListWidget* ListShowSongs;
    QLabel* LabelPlayKeys;
};

}  // namespace vellaro
