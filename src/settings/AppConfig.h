#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "platform/AppFolders.h"

namespace vellaro {

// The times of the switch filters and the scan, in whole milliseconds; 0 turns each one off.
inline constexpr int kSwitchTimeMaxMs = 5000;

// [switches] of vellaro.conf. The defaults are the program's behaviour without the file.
struct SwitchSettings {
    int AcceptMs = 0;
    int IgnoreRepeatMs = 0;
    int FirstStepDelayMs = 0;
    int HoldGraceMs = 0;
    // Key names as QKeySequence writes them ("Space", "F7"); the key map reads them.
    QStringList Switch1Keys{QStringLiteral("Space")};
    QStringList Switch2Keys{QStringLiteral("Return"), QStringLiteral("Enter")};
    // Joystick buttons by number, 1 for the device's first.
    QList<int> Switch1Buttons{1};
    QList<int> Switch2Buttons{2};
    bool Joystick = true;

    bool operator==(const SwitchSettings&) const = default;
};

// The program's own stream, in percent of full on the sound server's scale for streams.
inline constexpr int kVolumeMaxPercent = 100;

// [sound] of vellaro.conf.
struct SoundSettings {
    // Lower the music under a spoken name instead of pausing it.
    bool DuckUnderSpeech = false;
    // The level each session starts at, never above the ceiling, which nothing passes.
    int Volume = kVolumeMaxPercent;
    int VolumeCeiling = kVolumeMaxPercent;
    // Raise Volume and Lower Volume on the player.
    bool VolumeButtons = false;
    // Evens out the loudness of the entries.
    bool LevelSongs = false;

    bool operator==(const SoundSettings&) const = default;
};

// [display] of vellaro.conf.
struct DisplaySettings {
    // Every screen scaled by one factor so that it fills the available screen; off, the design
    // size at 1:1.
    bool ScaleToFit = false;
    // The user's screens over the whole screen with no frame, which no touch or switch can close
    // or leave; the carer leaves with Ctrl+Alt+Q.
    bool FullScreen = false;
    // A movie over the whole player while it plays, the buttons on top of it.
    bool MovieFullScreen = false;

    bool operator==(const DisplaySettings&) const = default;
};

// [speech] of vellaro.conf.
struct SpeechSettings {
    // The voice by name; empty, the voice of the desktop's language.
    QString Voice;

    bool operator==(const SpeechSettings&) const = default;
};

// [player] of vellaro.conf.
struct PlayerSettings {
    // Each playlist's next session starts where its last one was left.
    bool Resume = false;
    // The entry's elapsed and total time under the captions.
    bool ShowTime = false;

    bool operator==(const PlayerSettings&) const = default;
};

// The settings of the features beyond the 32-line settings file, one section each, in
// vellaro.conf of the application directory. A missing file, section or key, and a value that is
// no value of its key, take the default; other sections and keys of the file are kept on save.
class AppConfig {
  public:
    explicit AppConfig(AppFolders folders);
    // The file of a portable copy's folder.
    explicit AppConfig(const QString& folder) : AppConfig(AppFolders::portable(folder)) {}

    static QString fileName() { return QStringLiteral("vellaro.conf"); }
    // Where it is written.
    QString path() const { return folders_.config + u'/' + fileName(); }

    // Reads the file again; the last values stay where it cannot be read.
    void load();

    const SwitchSettings& switches() const { return switches_; }
    const SoundSettings& sound() const { return sound_; }
    const DisplaySettings& display() const { return display_; }
    const SpeechSettings& speech() const { return speech_; }
    const PlayerSettings& player() const { return player_; }
    // [log] Enabled as the last load found it. The key is the session log's own: the Session
    // Report's screen writes it.
    bool logEnabled() const { return logEnabled_; }

    // Keeps the new values, writes them to the file and tells the listeners. Returns false when
    // the file could not be written (the values are in use all the same).
    bool setSwitches(const SwitchSettings& switches);
    bool setSound(const SoundSettings& sound);
    bool setSpeech(const SpeechSettings& speech);
    bool setDisplay(const DisplaySettings& display);
    bool setPlayer(const PlayerSettings& player);

    // Called after every load and change, so each user follows the file.
    void onChange(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }

  private:
    bool save();
    void changed();

    AppFolders folders_;
    SwitchSettings switches_;
    SoundSettings sound_;
    DisplaySettings display_;
    SpeechSettings speech_;
    PlayerSettings player_;
    bool logEnabled_ = true;
    std::vector<std::function<void()>> listeners_;
};

}  // namespace vellaro
