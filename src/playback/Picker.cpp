#include "playback/Picker.h"

#include <QLabel>
#include <QListWidget>

#include "access/ScanOrder.h"
#include "access/ScanStep.h"
#include "base/Navigator.h"
#include "base/RunState.h"
#include "media/CdPlayer.h"
#include "media/MediaPlayerControl.h"
#include "platform/MessageBoxes.h"
#include "platform/PollLoop.h"
#include "playback/EntryNames.h"
#include "playback/HelpLines.h"
#include "playback/PlaylistPickerPanel.h"
#include "playlists/PlaylistStore.h"
#include "playlists/Playlists.h"
#include "sessionlog/SessionRecorder.h"
#include "settings/AppConfig.h"
#include "settings/Options.h"
#include "skins/PlayerScreen.h"
#include "speech/Announcement.h"
#include "speech/SpeechControl.h"

namespace vellaro {

namespace {
constexpr int kPlaylistWord = 16;
}  // namespace

Picker::Picker(const LoopContext& context, PlaylistPickerPanel& panel, PlayerScreen& player,
               CdPlayer& cd, SpeechControl& speech, Announcement& announcement,
               Navigator& navigator, MessageBoxes& messages, Playlists& playlists,
               std::function<void()> startPlayer)
    : loop_(context.loop),
      state_(context.state),
      options_(context.options),
      switches_(context.switches),
      panel_(panel),
      player_(player),
      cd_(cd),
      speech_(speech),
      announcement_(announcement),
      navigator_(navigator),
      messages_(messages),
      playlists_(playlists),
      log_(context.log),
      media_(context.media),
      startPlayer_(std::move(startPlayer)) {
    // Every move of the highlight, by a step, the first line or a click, is an arrival.
    QObject::connect(panel_.ListPickPlaylist, &QListWidget::currentRowChanged, &panel_,
                     [this](int row) {
                         if (const QListWidgetItem* item = panel_.ListPickPlaylist->item(row))
                             log_.highlighted(QStringLiteral("picker"), row + 1, item->text());
                     });
    // The list has already moved its highlight to the clicked line when these arrive.
    QObject::connect(panel_.ListPickPlaylist, &QListWidget::itemClicked, &panel_,
                     [this] { listClicked(); });
    QObject::connect(panel_.ListPickPlaylist, &QListWidget::itemDoubleClicked, &panel_,
                     [this] { listClicked(); });
}

void Picker::listClicked() {
    // Only the pointer modes choose by a click; the scanning modes choose with a switch.
    const qint16 mode = options_.AccessMode;
    if (mode == AccessMode::Pointer || mode == AccessMode::Direct || mode == AccessMode::Latch)
        state_.SwitchSelect = true;
}

void Picker::stopPlayback() {
    RunState& s = state_;
    if (s.CdMode) {
        cd_.stopAndClose();
    } else {
        MediaPlayerControl& mp = media_;
        const int state = mp.playState();
        if (state == kPlayStatePaused || state == kPlayStatePlaying)
            mp.stop();
        if (speech_.speakingStatus() == kSpeaking)
            speech_.stopSpeech();
    }
    loop_.yield();
}

void Picker::fillPlaylistPicker() {
    QListWidget& list = *panel_.ListPickPlaylist;
    list.clear();
    if (cd_.hasAudioDisc())
        list.addItem(options_.CdName);
    list.addItems(playlists_.store().names());
}

void Picker::showPlaylistSongs(const QString& name) {
    QListWidget& songs = *panel_.ListShowSongs;
    songs.clear();
    if (name == options_.CdName) {
        songs.addItem(QStringLiteral("Number of Tracks: ") + cd_.trackCountText());
        return;
    }
    QStringList names;
    const QStringList& entries = playlists_.read(name).songs;
    names.reserve(entries.size());
    for (const QString& entry : entries)
        names.append(songDisplayName(entry));
    songs.addItems(names);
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
    showPlaylistSongs(highlightedText());
}

bool Picker::tabStepsNow() const {
    const RunState& s = state_;
    return options_.AccessMode == AccessMode::StepScan && s.SwitchTab && !s.SwitchSelect;
}

void Picker::announceHighlighted(AnnouncementEnd end, bool firstLine) {
    const RunState& s = state_;
    // The new highlight is painted first: stopping the last word takes the GUI thread
    // milliseconds.
    loop_.yield();
    speech_.stopSpeech();
    if (firstLine)
        loop_.yield();
    const bool cut = announcement_.speak(
        options_.LangText[kPlaylistWord] + u' ' + speakableName(highlightedText()),
        [&] { return s.SwitchSelect || (end == AnnouncementEnd::TabOrSelect && s.SwitchTab); });
    // A tab's step stops the name once the next line is painted.
    if (cut && !tabStepsNow())
        speech_.stopSpeech();
}

void Picker::advance(double& stepTime) {
    RunState& s = state_;
    const Options& o = options_;
    const bool timed = o.AccessMode == AccessMode::TimedScan;
    stepHighlight();
    if (!timed)
        s.SwitchTab = false;
    // In timed scanning only a select cuts the name: there is no tab to move on with.
    if (o.Synth == 1)
        announceHighlighted(timed ? AnnouncementEnd::SelectOnly : AnnouncementEnd::TabOrSelect,
                            false);
    if (timed)
        stepTime = loop_.now();
}

void Picker::choosePlaylist() {
    // The songs pane, the choice and the player's set-up share one read of the playlist.
    struct ChoiceReads {
        explicit ChoiceReads(Playlists& p) : playlists(p) { playlists.beginChoice(); }
        ~ChoiceReads() { playlists.endChoice(); }
        Playlists& playlists;
    } reads(playlists_);
    RunState& s = state_;
    const Options& o = options_;
    PlayerScreen& player = player_;

    stopPlayback();
    s.CdMode = false;
    player.hideMovie();
    s.Ending = SessionEnd::None;
    player.layOutPlayer();
    player.hideSongPicture();
    Navigator& nav = navigator_;
    nav.hide(Screen::ExitQuestion);
    loop_.yield();

    panel_.LabelPlayKeys->setText(pickerHelpLine(o.AccessMode));
    fillPlaylistPicker();
    QListWidget& list = *panel_.ListPickPlaylist;
    if (list.count() == 0) {
        nav.hide(Screen::Player);
        messages_.show(QStringLiteral("No playlists were found"));
        nav.show(Screen::MainMenu);
        s.Ending = SessionEnd::Over;
        return;
    }

    nav.hide(Screen::MainMenu);
    nav.hide(Screen::Player);
    nav.hide(Screen::Editor);
    nav.showCentred(Screen::Picker);

    list.setCurrentRow(0);
    list.setFocus();
    showPlaylistSongs(highlightedText());
    s.SwitchSelect = false;
    s.SwitchTab = false;
    if (o.Synth == 1)
        announceHighlighted(AnnouncementEnd::TabOrSelect, true);

    double stepTime = scanRestart(loop_.now(), switches_.FirstStepDelayMs);
    for (;;) {
        while (!s.SwitchSelect) {
            // A tab that cut a name short steps at once: a wait would hold the step, and the
            // name, until the next event (the switch's release).
            if (!tabStepsNow())
                loop_.waitForEvent(timedStepDue(o.AccessMode, o.ScanSeconds, stepTime));
            // A select ends the wait at the loop's test, after any step due with it.
            if (scanPass(o.AccessMode, o.ScanSeconds, s.SwitchTab, s.SwitchSelect, stepTime,
                         loop_.now(), SelectWithStep::TakesNext) == ScanPass::Advance)
                advance(stepTime);
        }
        // The choice is known by its text, so a playlist named like the CD is taken as the CD.
        s.PlaylistName = highlightedText();
        log_.chose(QStringLiteral("picker"), s.PlaylistName);
        if (s.PlaylistName == o.CdName) {
            s.CdMode = true;
            break;
        }
        playlists_.loadPlaylist();
        if (!playlists_.playListEmpty()) {
            s.CdMode = false;
            break;
        }
        messages_.show(QStringLiteral("This playlist does not have any valid songs or movies"));
        s.SwitchSelect = false;
    }

    s.SwitchSelect = false;
    nav.hide(Screen::Picker);
    s.ActionCode = 0;
    s.Ending = SessionEnd::None;
    s.SongIndex = 0;
    startPlayer_();
}

}  // namespace vellaro
