#pragma once

#include <QString>

namespace vellaro {

class PlaylistPickerPanel;
class Vellaro;

// The playlist picker: a polling loop on its panel in which the user steps through the
// playlists with the access mode's switches (or clicks one), hears each name, and takes one.
class Picker {
  public:
    Picker(Vellaro& window, PlaylistPickerPanel& panel);

    // Runs the picker until a line is taken and the player is set up for it, or until it is
    // clear that there is nothing to choose (the main menu then shows and the session is over).
    void ChoosePlaylist();
    void FillPlaylistPicker();
    void ShowPlaylistSongs(const QString& name);
    // Silences the media and the speech before the picker opens.
    void StopPlayback();

  private:
    enum class AnnouncementEnd { TabOrSelect, SelectOnly };

    void waitForChoice();
    void stepHighlight();
    // What a scan step means in the picker: the next line, named; a timed step restarts the
    // period once the name is over.
    void advance(double& stepTime);
    void announceHighlighted(AnnouncementEnd end, bool firstLine);
    QString highlightedText() const;
    void listClicked();

    Vellaro& window_;
    PlaylistPickerPanel& panel_;
};

}  // namespace vellaro
