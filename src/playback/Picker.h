#pragma once

#include <QString>
#include <functional>

#include "access/LoopContext.h"

namespace vellaro {

struct SwitchSettings;

class Announcement;
class CdPlayer;
class MessageBoxes;
class Navigator;
class PlayerScreen;
class PlaylistPickerPanel;
class Playlists;
class PollLoop;
class SessionRecorder;
class SpeechControl;
struct Options;
struct RunState;

// The playlist picker: a polling loop on its panel in which the user steps through the
// playlists with the access mode's switches (or clicks one), hears each name, and takes one.
class Picker {
  public:
    // `startPlayer` sets the player up for the line taken (the play session's startPlayer).
    Picker(const LoopContext& context, PlaylistPickerPanel& panel, PlayerScreen& player,
           CdPlayer& cd, SpeechControl& speech, Announcement& announcement, Navigator& navigator,
           MessageBoxes& messages, Playlists& playlists, std::function<void()> startPlayer);

    // Runs the picker until a line is taken and the player is set up for it, or until it is
    // clear that there is nothing to choose (the main menu then shows and the session is over).
    void choosePlaylist();
    void fillPlaylistPicker();
    void showPlaylistSongs(const QString& name);
    // Silences the media and the speech before the picker opens.
    void stopPlayback();

  private:
    enum class AnnouncementEnd { TabOrSelect, SelectOnly };

    void stepHighlight();
    // A tab in step scanning with no select: the highlight steps on without a wait.
    bool tabStepsNow() const;
    // What a scan step means in the picker: the next line, named; a timed step restarts the
    // period once the name is over.
    void advance(double& stepTime);
    void announceHighlighted(AnnouncementEnd end, bool firstLine);
    QString highlightedText() const;
    void listClicked();

    PollLoop& loop_;
    RunState& state_;
    const Options& options_;
    const SwitchSettings& switches_;
    PlaylistPickerPanel& panel_;
    PlayerScreen& player_;
    CdPlayer& cd_;
    SpeechControl& speech_;
    Announcement& announcement_;
    Navigator& navigator_;
    MessageBoxes& messages_;
    Playlists& playlists_;
    SessionRecorder& log_;
    MediaPlayerControl& media_;
    std::function<void()> startPlayer_;
};

}  // namespace vellaro
