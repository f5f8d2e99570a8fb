#include "playback/Picker.h"

#include <QLabel>
#include <QListWidget>

#include "access/ScanOrder.h"
#include "access/ScanStep.h"
#include "app/MainMenuPanel.h"
#include "app/Vellaro.h"
#include "base/Navigator.h"
#include "platform/MessageBoxes.h"
#include "playback/CdPlayer.h"
#include "playback/EntryNames.h"
#include "playback/HelpLines.h"
#include "playback/MediaPlayerControl.h"
#include "playback/PlaySession.h"
#include "playback/PlaylistPickerPanel.h"
#include "playlists/PlaylistStore.h"
#include "playlists/Playlists.h"
#include "settings/Options.h"
#include "skins/PlayerScreen.h"
#include "speech/Announcement.h"

namespace vellaro {

namespace {
constexpr int kPlaylistWord = 16;
}  // namespace

Picker::Picker(Vellaro& window, PlaylistPickerPanel& panel) : window_(window), panel_(panel) {
    // The list has already moved its highlight to the clicked line when these arrive.
    QObject::connect(panel_.ListPickPlaylist, &QListWidget::itemClicked, &panel_,
                     [this] { listClicked(); });
    QObject::connect(panel_.ListPickPlaylist, &QListWidget::itemDoubleClicked, &panel_,
                     [this] { listClicked(); });
}

void Picker::listClicked() {
    // Only the pointer modes choose by a click; the scanning modes choose with a switch.
    const qint16 mode = window_.options().ScanType;
    if (mode == AccessMode::Pointer || mode == AccessMode::Direct || mode == AccessMode::Latch)
        window_.state().SwitchSelect = 1;
}

void Picker::StopPlayback() {
    RunState& s = window_.state();
    if (s.CdMode == 1) {
        window_.cdPlayer().stopAndClose();
    } else {
        MediaPlayerControl& mp = *window_.player().MP1;
        const int state = mp.PlayState();
        if (state == kPlayStatePaused || state == kPlayStatePlaying)
            mp.Stop();
        if (window_.speech().SpeakingStatus() == kSpeaking)
            window_.speech().StopSpeech();
    }
    window_.Yield();
}

void Picker::FillPlaylistPicker() {
    QListWidget& list = *panel_.ListPickPlaylist;
    list.clear();
    if (window_.cdPlayer().hasAudioDisc())
        list.addItem(window_.options().CdName);
    list.addItems(PlaylistStore(window_.platform().appDir).names());
}

void Picker::ShowPlaylistSongs(const QString& name) {
    QListWidget& songs = *panel_.ListShowSongs;
    songs.clear();
    if (name == window_.options().CdName) {
        songs.addItem(QStringLiteral("Number of Tracks: ") + window_.cdPlayer().trackCountText());
        return;
    }
    for (const QString& entry : PlaylistStore(window_.platform().appDir).load(name).songs)
        songs.addItem(songDisplayName(entry));
}

QString Picker::highlightedText() const {
    const QListWidgetItem* item = panel_.ListPickPlaylist->currentItem();
    return item && item->isSelected() ? item->text() : QString();
}

void Picker::stepHighlight() {
    QListWidget& list = *panel_.ListPickPlaylist;
    const int next = list.currentRow() + 1 < list.count() ? list.currentRow() + 1 : 0;
    list.setCurrentRow(next);
    list.setFocus();
    ShowPlaylistSongs(highlightedText());
}

void Picker::announceHighlighted(AnnouncementEnd end, bool firstLine) {
    const RunState& s = window_.state();
    window_.speech().StopSpeech();
    if (firstLine)
        window_.Yield();
    window_.announcement().speak(
        window_.options().LangText[kPlaylistWord] + u' ' + speakableName(highlightedText()), [&] {
            return s.SwitchSelect == 1 || (end == AnnouncementEnd::TabOrSelect && s.SwitchTab == 1);
        });
}

void Picker::advance(double& stepTime) {
    RunState& s = window_.state();
    const Options& o = window_.options();
    const bool timed = o.ScanType == AccessMode::TimedScan;
    stepHighlight();
    if (!timed)
        s.SwitchTab = 0;
    // In timed scanning only a select cuts the name: there is no tab to move on with.
    if (o.Synth == 1)
        announceHighlighted(timed ? AnnouncementEnd::SelectOnly : AnnouncementEnd::TabOrSelect,
                            false);
    if (timed)
        stepTime = window_.now();
}

void Picker::ChoosePlaylist() {
    RunState& s = window_.state();
    const Options& o = window_.options();
    PlayerScreen& player = window_.player();

    StopPlayback();
    s.CdMode = 0;
    player.HideMovie();
    s.PlaylistChangeRequested = 0;
    player.LayOutPlayer();
    player.HideSongPicture();
    Navigator& nav = window_.navigator();
    nav.hide(Screen::ExitQuestion);
    s.SessionOver = 0;
    window_.Yield();

    panel_.LabelPlayKeys->setText(pickerHelpLine(o.ScanType));
    FillPlaylistPicker();
    QListWidget& list = *panel_.ListPickPlaylist;
    if (list.count() == 0) {
        nav.hide(Screen::Player);
        window_.platform().messages.show(QStringLiteral("No playlists were found"));
        nav.show(Screen::MainMenu);
        s.SessionOver = 1;
        return;
    }

    nav.hide(Screen::MainMenu);
    nav.hide(Screen::Player);
    nav.hide(Screen::Editor);
    nav.showCentred(Screen::Picker);

    list.setCurrentRow(0);
    list.setFocus();
    ShowPlaylistSongs(highlightedText());
    s.SwitchSelect = 0;
    s.SwitchTab = 0;
    if (o.Synth == 1)
        announceHighlighted(AnnouncementEnd::TabOrSelect, true);

    double stepTime = window_.now();
    for (;;) {
        while (s.SwitchSelect == 0) {
            window_.WaitForEvent(timedStepDue(o.ScanType, o.ScanSeconds, stepTime));
            // A select ends the wait at the loop's test, after any step due with it.
            if (scanStep(o.ScanType, o.ScanSeconds, s.SwitchTab == 1, s.SwitchSelect == 1, stepTime,
                         window_.now()) == ScanStep::Advance)
                advance(stepTime);
        }
        // The choice is known by its text, so a playlist named like the CD is taken as the CD.
        s.PlaylistName = highlightedText();
        if (s.PlaylistName == o.CdName) {
            s.CdMode = 1;
            break;
        }
        window_.playlists().LoadPlaylist();
        if (!window_.playlists().PlayListEmpty()) {
            s.CdMode = 0;
            break;
        }
        window_.platform().messages.show(
            QStringLiteral("This playlist does not have any valid songs or movies"));
        s.SwitchSelect = 0;
    }

    s.SwitchSelect = 0;
    nav.hide(Screen::Picker);
    s.ActionCode = 0;
    s.SessionOver = 0;
    s.SongIndex = 0;
    window_.session().StartPlayer();
}

}  // namespace vellaro
