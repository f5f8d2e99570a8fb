#include "settings/AppConfig.h"

#include <QSettings>
#include <algorithm>

#include "sessionlog/LogConfig.h"

namespace vellaro {

namespace {

// QSettings reads "a, b" as a list and "a" as a string; both come back as the list of names.
QStringList namesOf(const QVariant& value) {
    QStringList names;
    for (const QString& name : value.toStringList())
        if (!name.trimmed().isEmpty())
            names.append(name.trimmed());
    return names;
}

// A text with a comma that a script wrote unquoted ("English (America, New York City)") comes
// back from QSettings as a list: put it together again.
QString textOf(const QVariant& value) {
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(QStringLiteral(", ")).trimmed();
    return value.toString().trimmed();
}

int timeOf(const QSettings& file, const QString& key, int fallback) {
    bool ok = false;
    const int ms = file.value(key).toString().trimmed().toInt(&ok);
    return ok && ms >= 0 && ms <= kSwitchTimeMaxMs ? ms : fallback;
}

int percentOf(const QSettings& file, const QString& key, int fallback) {
    bool ok = false;
    const int percent = file.value(key).toString().trimmed().toInt(&ok);
    return ok && percent >= 0 && percent <= kVolumeMaxPercent ? percent : fallback;
}

bool flagOf(const QSettings& file, const QString& key, bool fallback) {
    const QString text = file.value(key).toString().trimmed().toLower();
    if (text == QLatin1String("1") || text == QLatin1String("true"))
        return true;
    if (text == QLatin1String("0") || text == QLatin1String("false"))
        return false;
    return fallback;
}

QStringList keysOf(const QSettings& file, const QString& key, const QStringList& fallback) {
    const QStringList names = namesOf(file.value(key));
    return names.isEmpty() ? fallback : names;
}

// Button numbers: a list with anything but numbers from 1 to 64 in it takes the default whole,
// as a key list with a bad name does not (a name may be one this Qt does not know yet).
QList<int> buttonsOf(const QSettings& file, const QString& key, const QList<int>& fallback) {
    const QStringList names = namesOf(file.value(key));
    QList<int> buttons;
    for (const QString& name : names) {
        bool ok = false;
        const int button = name.toInt(&ok);
        if (!ok || button < 1 || button > 64)
            return fallback;
        if (!buttons.contains(button))
            buttons.append(button);
    }
    return buttons.isEmpty() ? fallback : buttons;
}

QStringList numbers(const QList<int>& values) {
    QStringList out;
    for (int v : values)
        out.append(QString::number(v));
    return out;
}

}  // namespace

AppConfig::AppConfig(AppFolders folders) : folders_(std::move(folders)) {}

void AppConfig::load() {
    const QString path = folders_.configFileToRead();
    if (!confFileUsable(path)) {
        // A file that cannot be ours reads as no file: every setting takes its default.
        switches_ = {};
        sound_ = {};
        display_ = {};
        speech_ = {};
        player_ = {};
        logEnabled_ = readLogEnabled(folders_);
        changed();
        return;
    }
    QSettings file(path, QSettings::IniFormat);
    const SwitchSettings d;
    SwitchSettings s;
    file.beginGroup(QStringLiteral("switches"));
    s.AcceptMs = timeOf(file, QStringLiteral("AcceptMs"), d.AcceptMs);
    s.IgnoreRepeatMs = timeOf(file, QStringLiteral("IgnoreRepeatMs"), d.IgnoreRepeatMs);
    s.FirstStepDelayMs = timeOf(file, QStringLiteral("FirstStepDelayMs"), d.FirstStepDelayMs);
    s.HoldGraceMs = timeOf(file, QStringLiteral("HoldGraceMs"), d.HoldGraceMs);
    s.Switch1Keys = keysOf(file, QStringLiteral("Switch1Keys"), d.Switch1Keys);
    s.Switch2Keys = keysOf(file, QStringLiteral("Switch2Keys"), d.Switch2Keys);
    s.Switch1Buttons = buttonsOf(file, QStringLiteral("Switch1Buttons"), d.Switch1Buttons);
    s.Switch2Buttons = buttonsOf(file, QStringLiteral("Switch2Buttons"), d.Switch2Buttons);
    s.Joystick = flagOf(file, QStringLiteral("Joystick"), d.Joystick);
    file.endGroup();

    SoundSettings sound;
    file.beginGroup(QStringLiteral("sound"));
    const SoundSettings ds;
    sound.DuckUnderSpeech = flagOf(file, QStringLiteral("DuckUnderSpeech"), ds.DuckUnderSpeech);
    sound.VolumeCeiling = percentOf(file, QStringLiteral("VolumeCeiling"), ds.VolumeCeiling);
    // A level above the ceiling is the ceiling: the carer asked for as loud as it may go.
    sound.Volume =
        std::min(percentOf(file, QStringLiteral("Volume"), ds.Volume), sound.VolumeCeiling);
    sound.VolumeButtons = flagOf(file, QStringLiteral("VolumeButtons"), ds.VolumeButtons);
    sound.LevelSongs = flagOf(file, QStringLiteral("LevelSongs"), ds.LevelSongs);
    file.endGroup();

    DisplaySettings display;
    file.beginGroup(QStringLiteral("display"));
    const DisplaySettings dd;
    display.ScaleToFit = flagOf(file, QStringLiteral("ScaleToFit"), dd.ScaleToFit);
    display.FullScreen = flagOf(file, QStringLiteral("FullScreen"), dd.FullScreen);
    display.MovieFullScreen = flagOf(file, QStringLiteral("MovieFullScreen"), dd.MovieFullScreen);
    file.endGroup();

    SpeechSettings speech;
    speech.Voice = textOf(file.value(QStringLiteral("speech/Voice")));
    PlayerSettings player;
    file.beginGroup(QStringLiteral("player"));
    player.Resume = flagOf(file, QStringLiteral("Resume"), PlayerSettings{}.Resume);
    player.ShowTime = flagOf(file, QStringLiteral("ShowTime"), PlayerSettings{}.ShowTime);
    file.endGroup();

    switches_ = s;
    sound_ = sound;
    display_ = display;
    speech_ = speech;
    player_ = player;
    logEnabled_ = readLogEnabled(folders_);
    changed();
}

bool AppConfig::setSwitches(const SwitchSettings& switches) {
    switches_ = switches;
    const bool saved = save();
    changed();
    return saved;
}

bool AppConfig::setSound(const SoundSettings& sound) {
    sound_ = sound;
    const bool saved = save();
    changed();
    return saved;
}

bool AppConfig::setSpeech(const SpeechSettings& speech) {
    speech_ = speech;
    const bool saved = save();
    changed();
    return saved;
}

bool AppConfig::setDisplay(const DisplaySettings& display) {
    display_ = display;
    const bool saved = save();
    changed();
    return saved;
}

bool AppConfig::setPlayer(const PlayerSettings& player) {
    player_ = player;
    const bool saved = save();
    changed();
    return saved;
}

bool AppConfig::save() {
    // QSettings rewrites the whole file from what it read, so keys of other sections stay; it
    // reads the file first, so one that cannot be ours is left alone.
    const QString path = folders_.configFileToWrite();
    if (path.isEmpty() || !confFileUsable(path))
        return false;
    QSettings file(path, QSettings::IniFormat);
    const SwitchSettings& s = switches_;
    file.beginGroup(QStringLiteral("switches"));
    file.setValue(QStringLiteral("AcceptMs"), s.AcceptMs);
    file.setValue(QStringLiteral("IgnoreRepeatMs"), s.IgnoreRepeatMs);
    file.setValue(QStringLiteral("FirstStepDelayMs"), s.FirstStepDelayMs);
    file.setValue(QStringLiteral("HoldGraceMs"), s.HoldGraceMs);
    file.setValue(QStringLiteral("Switch1Keys"), s.Switch1Keys);
    file.setValue(QStringLiteral("Switch2Keys"), s.Switch2Keys);
    file.setValue(QStringLiteral("Switch1Buttons"), numbers(s.Switch1Buttons));
    file.setValue(QStringLiteral("Switch2Buttons"), numbers(s.Switch2Buttons));
    file.setValue(QStringLiteral("Joystick"), s.Joystick ? 1 : 0);
    file.endGroup();
    file.beginGroup(QStringLiteral("sound"));
    file.setValue(QStringLiteral("DuckUnderSpeech"), sound_.DuckUnderSpeech ? 1 : 0);
    file.setValue(QStringLiteral("Volume"), sound_.Volume);
    file.setValue(QStringLiteral("VolumeCeiling"), sound_.VolumeCeiling);
    file.setValue(QStringLiteral("VolumeButtons"), sound_.VolumeButtons ? 1 : 0);
    file.setValue(QStringLiteral("LevelSongs"), sound_.LevelSongs ? 1 : 0);
    file.endGroup();
    file.setValue(QStringLiteral("speech/Voice"), speech_.Voice);
    file.beginGroup(QStringLiteral("display"));
    file.setValue(QStringLiteral("ScaleToFit"), display_.ScaleToFit ? 1 : 0);
    file.setValue(QStringLiteral("FullScreen"), display_.FullScreen ? 1 : 0);
    file.setValue(QStringLiteral("MovieFullScreen"), display_.MovieFullScreen ? 1 : 0);
    file.endGroup();
    file.beginGroup(QStringLiteral("player"));
    file.setValue(QStringLiteral("Resume"), player_.Resume ? 1 : 0);
    file.setValue(QStringLiteral("ShowTime"), player_.ShowTime ? 1 : 0);
    file.endGroup();
    file.sync();
    return file.status() == QSettings::NoError;
}

void AppConfig::changed() {
    for (const auto& listener : listeners_)
        listener();
}

}  // namespace vellaro
